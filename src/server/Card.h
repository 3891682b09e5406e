#pragma once

#include <array>
#include <optional>
#include <vector>

#include "server/Rules.h"

namespace purr::server {

/// The value of a bonus choice that lets the game go on.
inline constexpr Coins kPlanet = -1;

using Cats = std::array<Cat, rules::kSpaces>;

/// One step of a bonus game: what lies under each choice, and which one the player took.
struct BonusStep {
  static constexpr int kNotPicked = -1;

  std::vector<Coins> choices;
  int pick = kNotPicked;

  [[nodiscard]] bool picked() const { return pick != kNotPicked; }
};

/// A card that has been bought and not yet collected. Space 0 is the middle one.
struct Card {
  Coins price = 0;
  Cats cats{};
  std::array<std::vector<BonusStep>, rules::kSpaces> bonusSteps;

  /// How many spaces show `cat`.
  [[nodiscard]] int count(Cat cat) const;
  /// Whether `cat` shows often enough to have its pay multiplied.
  [[nodiscard]] bool matches(Cat cat) const;
  /// The coins found in a space's bonus game, or nothing until it has ended.
  [[nodiscard]] std::optional<Coins> bonusWon(std::size_t space) const;
  /// What the card pays, or nothing while one of its bonus games is unfinished.
  [[nodiscard]] std::optional<Coins> total() const;
};

}  // namespace purr::server
