/*
 * Handles the requests that add coins to an account or spend them on its bank. Each handler checks
 * its conditions first, then changes the account, and builds the reply last so that it shows the
 * new state. Most refusals are thrown as `Refusal`, but `verifyPurchase` also answers its own with
 * an ordinary reply whose "success" is false.
 */
#include "server/RewardHandlers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "server/Refusal.h"
#include "server/Replies.h"

namespace purr::server::handlers {
namespace {

using nlohmann::json;

// Up to 2^53 a double holds every whole number exactly.
constexpr std::int64_t kLargestExactDouble = std::int64_t{1} << 53;
constexpr std::string_view kStorePlatform = "android";

/// How long the bank has been filling.
Time bankTime(const Account& account, Time now) {
  // Zero marks a bank that was never collected, which counts as 24 hours full: 86,400 seconds at
  // 0.05 are 4,320 coins at level 0.
  if (account.bankCollectedAt == Time::zero()) return rules::kBankFirstFill;
  return std::min<Time>(now - account.bankCollectedAt, rules::kBankFull);
}

json purchaseRefused(RefusalOf<> reason) {
  return {{"success", false}, {"coinGive", 0}, {"errorMessage", refusalText(reason)}};
}

}  // namespace

json collectAchievement(Call& call, Account& account) {
  const auto index = static_cast<std::size_t>(call.body.whole("cheevo", 0, rules::kAchievements.size() - 1));
  AchievementProgress& progress = account.achievements.at(index);
  // The count is not reset on collection, so progress carries over to the next, larger goal.
  if (progress.count < account.achievementGoal(index)) throw Refusal(Refused::AchievementIncomplete);
  // Paid before `collected` rises, so the reward belongs to the goal just met. The reply is built
  // afterwards and describes the next one.
  account.coins += account.achievementReward(index);
  ++progress.collected;
  return {{"coin", account.coins},
          {"card", rules::kCardKind},
          {"id", index},
          {"cheevo", replies::achievement(account, index)}};
}

json collectBank(Call& call, Account& account) {
  const Time filled = bankTime(account, call.now);
  // With the grace of 3 seconds, 5:59:57 is enough and anything shorter is refused.
  if (filled + rules::kBankGrace < rules::kBankWait) throw Refusal(Refused::BankNotReady);
  const double seconds = std::round(std::chrono::duration<double>(filled).count());
  // `ldexp` doubles the rate once per level. At level 3 it is 0.4 coins a second, so 6 hours
  // (21,600 seconds) bring 8,640 coins.
  const Coins collected = std::llround(seconds * std::ldexp(rules::kBankCoinsPerSecond, account.bankLevel));
  account.coins += collected;
  // Filling restarts from now, and time beyond the 48-hour cap is not carried over. This must
  // follow `bankTime`, which reads the old value, and precede the reply, which sends the new one.
  account.bankCollectedAt = call.now;

  json reply{{"coin", account.coins}, {"coinCollected", collected}, {"dtickNow", call.now.count()}};
  reply.update(replies::bank(account, call.now));
  return reply;
}

json upgradeBank(Call& call, Account& account) {
  if (account.bankLevel >= std::ssize(rules::kBankUpgrades)) throw Refusal(Refused::BankFullyUpgraded);
  // The level before the upgrade picks the price: 1,000 from level 0, and 3,000,000 from level 4,
  // the last.
  account.pay(rules::kBankUpgrades.at(account.bankLevel));
  ++account.bankLevel;

  json reply = replies::bank(account, call.now);
  reply["coin"] = account.coins;
  return reply;
}

json takePromotion(Call& call, Account& account) {
  // Each promotion owns one bit of the mask: number 0 is 1, number 1 is 2.
  const std::uint32_t bit = 1U << call.body.whole("bit", 0, rules::kPromotions - 1);
  if ((account.promotionsTaken & bit) != 0) throw Refusal(Refused::PromotionTaken);
  account.promotionsTaken |= bit;
  account.coins += rules::kPromotionCoins;
  return {{"coin", account.coins}};
}

json verifyPurchase(Call& call, Account& account) {
  const std::string productId = call.body.text("productId");
  const std::string token = call.body.text("token");
  const std::int64_t time = call.body.whole("dtickPurchase", 0, kLargestExactDouble);

  // Only Android's store sells coin bags; the others have no receipt that could be checked.
  if (call.body.text("platform") != kStorePlatform) {
    return purchaseRefused(Refused::NotStorePlatform);
  }
  const auto* product = std::ranges::find(rules::kProducts, productId, &rules::Product::id);
  if (product == rules::kProducts.end()) return purchaseRefused(Refused::NotSold);
  // "orderId" carries the signature. It covers product, token and time, joined by line feeds in
  // this order, so the signer must build exactly the same text.
  if (!secrets::isSignedBy(call.config.storeKey, fmt::format("{}\n{}\n{}", productId, token, time),
                           call.body.text("orderId"))) {
    return purchaseRefused(Refused::PurchaseNotVerified);
  }

  // A repeat succeeds, so that the client can consume a purchase whose first answer was lost.
  const Coins given = call.accounts.claimPurchase(token, account) ? product->coins : 0;
  account.coins += given;
  // A repeated claim gives 0 coins and leaves both the balance and this flag untouched.
  if (given > 0 && productId == rules::kStarterProduct) account.starterBought = true;
  return {{"success", true}, {"coinGive", given}, {"coin", account.coins}};
}

}  // namespace purr::server::handlers
