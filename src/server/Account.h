#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "server/Card.h"

namespace purr::server {

/// Server time, since the Unix epoch.
using Time = std::chrono::milliseconds;

struct AchievementProgress {
  std::int64_t count = 0;
  int collected = 0;
};

/// A player's run through a tournament; there is none while `cardsLeft` is 0.
struct TournamentRun {
  int cardsLeft = 0;
  Coins coinsWon = 0;
};

/// Everything that the server remembers about one player.
struct Account {
  std::int64_t id = 0;
  std::string username;
  std::string passwordHash;
  std::string email;
  std::string displayName;
  bool guest = true;

  Coins coins = rules::kStartingCoins;
  int level = 1;
  /// Points gathered since the level was reached.
  std::int64_t experience = 0;
  std::int64_t cardsCollected = 0;
  Coins coinsWon = 0;
  std::uint32_t catsDiscovered = 0;
  std::uint32_t promotionsTaken = 0;
  bool starterBought = false;
  std::array<AchievementProgress, rules::kAchievements.size()> achievements{};

  int bankLevel = 0;
  /// Zero until the first collection.
  Time bankCollectedAt{0};

  std::optional<Card> card;
  TournamentRun tournament;

  [[nodiscard]] std::string docId() const;
  [[nodiscard]] std::string gameDocId() const;
  /// The name that the account has, or had, as a guest.
  [[nodiscard]] std::string guestName() const;
  [[nodiscard]] bool inTournament() const { return tournament.cardsLeft > 0; }
  /// The experience that it takes to leave the present level.
  [[nodiscard]] std::int64_t experienceGoal() const;

  [[nodiscard]] AchievementProgress& progress(rules::Achievement achievement);
  /// The present goal of the achievement with that index, and what reaching it pays.
  [[nodiscard]] std::int64_t achievementGoal(std::size_t index) const;
  [[nodiscard]] Coins achievementReward(std::size_t index) const;

  /// Takes `price` from the balance, or refuses the request.
  void pay(Coins price);
};

}  // namespace purr::server
