#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace purr::server {

using Coins = std::int64_t;

/// The cats, numbered as they travel on the wire.
enum class Cat { Empty, Tabby, Black, Siamese, Cool, Dapper, Fire, Angel, Rainbow, Galactic, Golden };

/// Every number that the game is played by. EconomyTest measures what they add up to.
namespace rules {

inline constexpr int kCardKind = 0;
inline constexpr Coins kStartingCoins = 5'000;
inline constexpr Coins kRegistrationCoins = 2'000;

inline constexpr Coins kMinBet = 100;
/// Keeps every win exact in the client's doubles.
inline constexpr Coins kMaxBet = 1'000'000'000'000;
inline constexpr std::size_t kSpaces = 5;
inline constexpr int kMiddleFactor = 2;
inline constexpr int kCatsToMatch = 3;
inline constexpr int kMatchFactor = 3;

/// A cat's pay as a multiple of the bet, and its marbles in the bags that the spaces are drawn from.
struct CatRule {
  std::string_view name;
  double percentPay;
  int marbles;
  int marblesMiddle;
};
inline constexpr std::array<CatRule, 11> kCats{{
    {"Empty", 0, 5'298, 5'600},
    {"Tabby Cat", 0.05, 2'200, 2'200},
    {"Black Cat", 0.1, 1'200, 1'200},
    {"Siamese Cat", 0.15, 600, 500},
    {"Cool Cat", 0.25, 280, 250},
    {"Dapper Cat", 0.5, 110, 110},
    {"Fire Cat", 1, 50, 50},
    {"Angel Cat", 2, 20, 20},
    {"Rainbow Cat", 8, 94, 6},
    {"Galactic Cat", 0, 130, 60},
    {"Golden Cat", 10, 18, 4},
}};

/// The lowest bet that plays on each background.
inline constexpr std::array<Coins, 5> kBackgroundBets{0, 1'000, 5'000, 25'000, 150'000};

/// One step of the bonus game. Its coin prizes are `pay`, `pay + payStep`, ... times the bet.
struct BonusRule {
  int choices;
  int planets;
  double pay;
  double payStep;
};
inline constexpr std::array<BonusRule, 10> kBonusSteps{{
    {5, 3, 1, 0.5},
    {4, 2, 1.5, 0.5},
    {5, 3, 2, 1},
    {4, 1, 8.5, 0.25},
    {5, 2, 9, 1},
    {3, 1, 12, 2},
    {4, 2, 15, 5},
    {3, 1, 25, 5},
    {4, 1, 40, 10},
    {3, 0, 100, 50},
}};

/// Each coin bet is a point of experience; leaving level n takes n * n times this many.
inline constexpr std::int64_t kExperienceUnit = 500;
/// Reaching level n pays n times this.
inline constexpr Coins kLevelRewardUnit = 250;

/// The achievements, numbered as they travel on the wire.
enum class Achievement { CoinsWon, CatsFound, Triples, BonusGames, CardsScratched };

/// Each collection multiplies the goal by `kGoalGrowth` and adds `firstReward` to the reward.
struct AchievementRule {
  std::string_view verb;
  std::string_view noun;
  std::int64_t firstGoal;
  Coins firstReward;
};
inline constexpr std::array<AchievementRule, 5> kAchievements{{
    {"Win", "Coin", 5'000, 500},
    {"Find", "Cat", 25, 400},
    {"Match", "Triple", 2, 500},
    {"Play", "Bonus Game", 1, 500},
    {"Scratch", "Card", 3, 300},
}};
inline constexpr int kGoalGrowth = 3;

inline constexpr double kBankCoinsPerSecond = 0.05;
inline constexpr std::chrono::hours kBankWait{6};
inline constexpr std::chrono::hours kBankFull{48};
inline constexpr std::chrono::hours kBankFirstFill{24};
/// The client counts the wait in whole ticks of its own clock and may finish a moment early.
inline constexpr std::chrono::seconds kBankGrace{3};
/// The price of each upgrade; every one doubles the rate.
inline constexpr std::array<Coins, 5> kBankUpgrades{1'000, 20'000, 200'000, 1'000'000, 3'000'000};

inline constexpr int kPromotions = 2;
inline constexpr Coins kPromotionCoins = 1'000;

/// The entry price prepays the tournament's cards, each of which plays for an equal share of it.
inline constexpr Coins kTournamentPrice = 3'000;
inline constexpr int kTournamentCards = 10;

struct Product {
  std::string_view id;
  Coins coins;
};
inline constexpr std::string_view kStarterProduct = "6_buybag";
inline constexpr std::array<Product, 7> kProducts{{
    {"0_buybag", 15'000},
    {"1_buybag", 100'000},
    {"2_bugbag", 250'000},
    {"3_buybag", 600'000},
    {"4_buybag", 2'500'000},
    {"5_buybag", 10'000'000},
    {kStarterProduct, 100'000},
}};

}  // namespace rules
}  // namespace purr::server
