#pragma once

#include <optional>
#include <vector>

#include "platform/core/Json.h"

namespace purr::game {

/// One step of a bonus game that was played before.
struct BonusStepCat {
  /// The value of a choice that holds a planet instead of coins.
  static constexpr double kPlanet = -1;
  /// Far more than fit on a card: a bound on what an answer can make the client build.
  static constexpr int kMaxChoices = 32;

  /// None for a step that cannot be replayed.
  [[nodiscard]] static std::optional<BonusStepCat> fromObject(const Json& object);

  std::vector<double> rgchoices;
  /// The pick, always one of `rgchoices`, and its value.
  int iChoice = 0;
  double won = 0;
};

}  // namespace purr::game
