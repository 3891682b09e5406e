/*
 * Derives ids, names, goals and rewards from an account's fields, and changes the account only in
 * memory, so a caller has to save it afterwards.
 */
#include "server/Account.h"

#include "server/Refusal.h"

namespace purr::server {

std::string Account::docId() const {
  return "player-" + std::to_string(id);
}

std::string Account::gameDocId() const {
  return "game-" + std::to_string(id);
}

std::string Account::guestName() const {
  return "guest" + std::to_string(id);
}

std::int64_t Account::experienceGoal() const {
  // Grows with the square of the level: level 3 takes nine units.
  return rules::kExperienceUnit * level * level;
}

AchievementProgress& Account::progress(rules::Achievement achievement) {
  return achievements.at(static_cast<std::size_t>(achievement));
}

std::int64_t Account::achievementGoal(std::size_t index) const {
  // After two collections the goal is firstGoal times kGoalGrowth squared, while the reward below
  // grows only linearly, to three times firstReward.
  std::int64_t goal = rules::kAchievements.at(index).firstGoal;
  for (int round = 0; round < achievements.at(index).collected; ++round) goal *= rules::kGoalGrowth;
  return goal;
}

Coins Account::achievementReward(std::size_t index) const {
  return rules::kAchievements.at(index).firstReward * (achievements.at(index).collected + 1);
}

void Account::pay(Coins price) {
  // Throws before the balance is touched; a price equal to the balance passes and leaves 0.
  if (price > coins) throw Refusal(Refused::NotEnoughCoins);
  coins -= price;
}

}  // namespace purr::server
