/*
 * Builds the JSON replies for accounts, cards and scores. Each function makes a new value from
 * const input, so a handler that changes an account must do so before it calls. Groups are joined
 * with `update`, which overwrites a key that is already there, so groups meant to be joined need
 * distinct keys.
 */
#include "server/Replies.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace purr::server::replies {

using nlohmann::json;

json standing(const Account& account) {
  // `percentLevel` is a share of 1, not of 100: 250 points towards a goal of 500 give 0.5.
  return {{"coin", account.coins},
          {"level", account.level},
          {"percentLevel",
           static_cast<double>(account.experience) / static_cast<double>(account.experienceGoal())}};
}

json bank(const Account& account, Time now) {
  return {{"levelBank", account.bankLevel},
          {"dtickCollected", account.bankCollectedAt.count()},
          {"dtickCurrent", now.count()}};
}

json profile(const Account& account, Time now) {
  json reply{{"username", account.username},
             {"email", account.email},
             {"docId", account.docId()},
             {"fGuest", account.guest},
             {"nameDisplay", account.displayName},
             {"maxHoursInvest", rules::kBankFull.count()},
             {"coinPerSecond", rules::kBankCoinsPerSecond},
             {"hoursCanCollectCoins", rules::kBankWait.count()},
             {"maxLevelBank", rules::kBankUpgrades.size()}};
  // The client takes the key's presence for a yes.
  if (account.starterBought) reply["fStarterBought"] = true;
  reply.update(standing(account));
  reply.update(bank(account, now));
  return reply;
}

json progress(const Account& account) {
  json achievements = json::array();
  // A place in this array is the achievement's number on the wire, so none may be skipped or
  // reordered.
  for (std::size_t index = 0; index < account.achievements.size(); ++index) {
    achievements.push_back(achievement(account, index));
  }
  return {{"cardsCollected", account.cardsCollected},
          {"bitCatDiscovered", account.catsDiscovered},
          {"cheevo", achievements}};
}

json achievement(const Account& account, std::size_t index) {
  // `at` throws std::out_of_range for an index past the table.
  const auto& rule = rules::kAchievements.at(index);
  const std::int64_t goal = account.achievementGoal(index);
  // The plural hangs on the goal alone: "Play 1 Bonus Game", but "Play 3 Bonus Games".
  return {{"cCurrent", account.achievements.at(index).count},
          {"cComplete", goal},
          {"coinReward", account.achievementReward(index)},
          {"desc", fmt::format("{} {} {}{}", rule.verb, goal, rule.noun, goal == 1 ? "" : "s")}};
}

json card(const Card& card) {
  json reply{{"price", card.price}, {"cats", card.cats}};
  for (std::size_t space = 0; space < card.bonusSteps.size(); ++space) {
    json bonus = json::object();
    for (const BonusStep& step : card.bonusSteps[space]) {
      if (!step.picked()) break;
      // The object's size serves as the step counter: 0 before the first insertion gives "iStep0",
      // then "iStep1". Any other key added inside this loop would shift the numbers, which is why
      // "won" waits until after it.
      const std::string key = fmt::format("iStep{}", bonus.size());
      bonus[key] = {{"choices", step.choices}, {"iChoice", step.pick}};
    }
    // A space without a picked step gets no key, and the others keep their own numbers: a bonus on
    // space 2 alone is still "bonus2".
    if (bonus.empty()) continue;
    bonus["won"] = card.bonusWon(space).value_or(kPlanet);
    reply[fmt::format("bonus{}", space)] = bonus;
  }
  return reply;
}

json score(const Score& score) {
  // As text, the id keeps all 64 bits even in a reader that holds numbers as doubles.
  return {{"scoreId", std::to_string(score.id)},
          {"userName", score.username},
          {"value", score.value},
          {"rank", score.rank},
          {"createdOn", score.created.count()}};
}

}  // namespace purr::server::replies
