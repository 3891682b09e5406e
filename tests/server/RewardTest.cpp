/*
 * Checks what the server pays for achievements, the bank, promotions and purchases, and that it
 * pays no more than once for each. Every test starts from a new guest with 5000 coins, and its
 * steps build on the balance and clock left by those before them, so their order matters.
 */
#include <fmt/core.h>

#include "Player.h"
#include "platform/backend/Signature.h"
#include "support/backend/ScriptedBilling.h"

namespace purr::test {
namespace {

using namespace std::chrono_literals;

class RewardTest : public ServerTest {
 protected:
  double collectBank() { return player.send(Message::BankCollect)["coinCollected"].number(); }

  // Takes the buyer as a parameter, so that a second player can send the same purchase.
  static Json verify(Player& buyer, const Purchase& purchase, const char* platform = "android") {
    return buyer.send(Message::VerifyPurchase, {{"productId", purchase.productId},
                                                {"token", purchase.transactionId},
                                                {"dtickPurchase", purchase.transactionTime},
                                                {"orderId", purchase.receipt},
                                                {"platform", platform}});
  }

  ScriptedBilling store{TestServer::kStorePrivateKey};
};

TEST_F(RewardTest, AnAchievementPaysOnceAndMovesOnToItsNextGoal) {
  Json last;
  for (int card = 0; card < 3; ++card) {
    // Asked before each play: the last time two cards are done, one short of the goal.
    EXPECT_THAT(player.send(Message::CollectCheevo, {{"cheevo", 4}}), IsRefused("not complete"));
    server.deal({Cat::Empty, Cat::Fire, Cat::Fire, Cat::Fire, Cat::Fire});
    last = player.play(100);
  }
  std::vector<int> counts;
  for (const Json& achievement : last["cheevo"].elements())
    counts.push_back(achievement["cCurrent"].integer());
  EXPECT_THAT(counts, testing::ElementsAre(3600, 12, 3, 0, 3));

  const Json reply = player.send(Message::CollectCheevo, {{"cheevo", 4}});
  EXPECT_EQ(reply["coin"].number(), last["coin"].number() + 300);
  EXPECT_EQ(reply["cheevo"].dump(),
            R"({"cComplete":9,"cCurrent":3,"coinReward":600,"desc":"Scratch 9 Cards"})");
  // The count stays at 3 while the goal has moved to 9, so a second collection is refused.
  EXPECT_THAT(player.send(Message::CollectCheevo, {{"cheevo", 4}}), IsRefused("not complete"));
  // The list above has five entries, so 5 is just past the last index.
  EXPECT_THAT(player.send(Message::CollectCheevo, {{"cheevo", 5}}), IsRefused("cheevo"));
}

TEST_F(RewardTest, TheBankFillsAtItsRateBetweenItsWaitAndItsCap) {
  // A new guest's bank pays 24 hours at 180 coins, which is 4320.
  EXPECT_EQ(collectBank(), 24 * 180);
  // The game counts the wait in whole seconds of its own clock, and may show the bank ready a moment early.
  server.advanceClock(6h - 4s);
  EXPECT_THAT(player.send(Message::BankCollect), IsRefused("not ready"));
  server.advanceClock(1s);
  // Three seconds short of six hours is accepted, and pays the full six: 1080.
  EXPECT_EQ(collectBank(), 6 * 180);

  EXPECT_EQ(player.send(Message::BankUpgrade)["levelBank"].integer(), 1);
  // 5000 + 4320 + 1080 - 1000 leaves 9400, too little for the next level.
  EXPECT_THAT(player.send(Message::BankUpgrade), IsRefused("enough coins"));
  server.advanceClock(100h);
  // Of the 100 hours only 48 count, now at 360 coins: 17,280.
  EXPECT_EQ(collectBank(), 48 * 360);
  EXPECT_EQ(server.coins(), 5000 + 30 * 180 - 1000 + 48 * 360);

  server.advanceClock(-24h);
  // With the clock set back, the bank waits instead of paying.
  EXPECT_THAT(player.send(Message::BankCollect), IsRefused("not ready"));

  server.setCoins(5'000'000);
  for (int level = 2; level <= 5; ++level) player.send(Message::BankUpgrade);
  EXPECT_THAT(player.send(Message::BankUpgrade), IsRefused("fully upgraded"));
  // The four upgrades cost 4,220,000 together, and the refused fifth takes nothing.
  EXPECT_EQ(server.coins(), 5'000'000 - 4'220'000);
}

TEST_F(RewardTest, EachPromotionPaysOnce) {
  EXPECT_EQ(player.send(Message::CoinPromo, {{"bit", 1}})["coin"].number(), 6000);
  EXPECT_THAT(player.send(Message::CoinPromo, {{"bit", 1}}), IsRefused("already"));
  EXPECT_THAT(player.send(Message::CoinPromo, {{"bit", 2}}), IsRefused("bit"));
  // The promotion's number is a bit position: bit 1 reads as 1 << 1 = 2.
  EXPECT_EQ(player.enter()["bitPromo"].integer(), 2);
  // Still 5000 + 1000: neither refusal paid anything.
  EXPECT_EQ(server.coins(), 6000);
}

TEST_F(RewardTest, APurchaseIsCreditedOncePerTokenWhoeverSendsIt) {
  const Purchase purchase = store.issue("6_buybag");
  EXPECT_EQ(verify(player, purchase).dump(), R"({"coin":105000,"coinGive":100000,"success":true})");
  // Sending it again still succeeds, so a client may repeat a request, but it gives 0 coins.
  EXPECT_EQ(verify(player, purchase).dump(), R"({"coin":105000,"coinGive":0,"success":true})");
  EXPECT_TRUE(player.send(Message::UserData).has("fStarterBought"));

  Player other(server);
  // The new guest keeps the starting 5000, since the first player has used up the token.
  EXPECT_EQ(verify(other, purchase)["coin"].number(), 5000);
}

TEST_F(RewardTest, AForgedPurchaseIsTurnedDownWithoutUsingUpTheRealOne) {
  const Purchase real = store.issue("0_buybag");
  // This one and the next keep the real receipt while the product or the token differs from what
  // was signed.
  Purchase dearer = real;
  dearer.productId = "5_buybag";
  Purchase copied = real;
  copied.transactionId += "2";
  // Signed with the key that the game itself holds, as anyone could.
  Purchase shipped = store.issue("5_buybag");
  shipped.receipt = signature(TestServer::config().storeKey,
                              fmt::format("{}\n{}\n{}", shipped.productId, shipped.transactionId,
                                          static_cast<std::int64_t>(shipped.transactionTime)));
  // The last two are a product named "catnip" from the right store, and a real product signed with
  // another key.
  for (const Purchase& forged :
       {dearer, copied, shipped, store.issue("catnip"), ScriptedBilling("other").issue("0_buybag")}) {
    const Json reply = verify(player, forged);
    EXPECT_FALSE(reply["success"].boolean());
    EXPECT_TRUE(reply["errorMessage"].text());
  }
  for (const char* storeless : {"Windows", "Facebook", ""}) {
    // Even the real receipt fails under these platform names.
    EXPECT_FALSE(verify(player, real, storeless)["success"].boolean()) << storeless;
  }
  EXPECT_EQ(server.coins(), 5'000);
  // The refused attempts left the token unused, so the real purchase still adds its 15,000.
  EXPECT_EQ(verify(player, real)["coin"].number(), 20'000);
}

}  // namespace
}  // namespace purr::test
