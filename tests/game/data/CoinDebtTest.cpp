/*
 * Checks that coins which the player has yet to see paid are kept out of the shown balance, and
 * that they are added just once. Server answers set the total, `Level` and `Bank` hand out a
 * `CoinDebt` for the part held back, and `credit` releases it. The later tests delay or alter
 * answers so that they arrive in another order than they were asked for.
 */
#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/data/Level.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/messaging/SreqLogOut.h"
#include "game/messaging/SreqUserData.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;

class HeldBackCoins : public GameTest {
 protected:
  HeldBackCoins() { startModels(); }

  // Building the answer is what applies the reply; the object itself is not needed afterwards.
  static void apply(const Json& reply) { const SretvalJSON answer(reply, {}); }
  static double balance() { return Coin::inst().value(); }

  void collectBank() {
    Bank::inst().collect(appOwner(), [this](Ref<CoinDebt> collected) { debt = std::move(collected); });
  }

  void TearDown() override { debt.reset(); }

  const Json kTwoLevels =
      R"({"coin":1000,"level":6,"rewards":[{"level":5,"coin":100},{"level":6,"coin":200}]})"_json;
  Ref<CoinDebt> debt;
};

TEST_F(HeldBackCoins, ARewardIsCreditedOnceThoughOtherTotalsComeBetween) {
  Level::inst().holdRewardsFor(appOwner());
  apply(kTwoLevels);
  // Levels 5 and 6 bring 100 and 200, so 300 of the 1000 is held back. Later totals are reduced by
  // the same 300: 900 shows as 600, and 950 as 650.
  EXPECT_EQ(balance(), 700);
  apply(R"({"coin":900})"_json);
  EXPECT_EQ(balance(), 600);

  debt = Level::inst().getAllCoinFromLevelups();
  EXPECT_EQ(debt->coin(), 300);
  // Taking the rewards hands the debt over, so a second call finds nothing left.
  EXPECT_EQ(Level::inst().getAllCoinFromLevelups()->coin(), 0);
  apply(R"({"coin":950})"_json);
  EXPECT_EQ(balance(), 650);
  debt->credit();
  // The second credit must add nothing, or the balance would pass 950.
  debt->credit();
  EXPECT_EQ(balance(), 950);
}

TEST_F(HeldBackCoins, WhatNoDialogWillPayIsNotHeld) {
  apply(kTwoLevels);
  EXPECT_EQ(balance(), 1000) << "no level bar";

  Level::inst().holdRewardsFor(appOwner());
  // The bar has reached level 6 by the first reply, so the same rewards are not held again.
  apply(kTwoLevels);
  EXPECT_EQ(balance(), 1000) << "levels that the bar already shows";

  Bank::inst().collect(Lifetime(), {});
  run(1s);
  EXPECT_EQ(backend.count(Message::BankCollect), 1);
  EXPECT_EQ(balance(), backend.coins()) << "a collection that nobody waits for";
}

TEST_F(HeldBackCoins, AnOldAccountsDebtPaysNothingToTheNext) {
  backend.addUser("tom", "whiskers", 77);
  collectBank();
  run(1s);
  ASSERT_GT(debt->coin(), 0);
  SreqAuthenticate("tom", "whiskers", true).send(appOwner(), {});
  run(1s);
  EXPECT_EQ(balance(), 77);
  // The debt belongs to the account before the login, so crediting it must leave tom's 77 alone.
  debt->credit();
  EXPECT_EQ(balance(), 77);

  debt = make<CoinDebt>(10);
  SreqLogOut().send(appOwner(), {});
  run(1s);
  debt->credit();
  EXPECT_EQ(balance(), 77) << "a logout cancels it too";
}

TEST_F(HeldBackCoins, AnOvertakenAnswerDoesNotBringAnOldTotalBack) {
  Rule& slow = backend.next(Message::BankCollect).hold();
  collectBank();
  SreqBankUpgrade().send(appOwner(), {});
  run(1s);
  slow.release();
  await("the collection", [this] { return debt != nullptr; });
  // The upgrade's answer came first and the collection's later. The balance must follow the
  // server's present total, less the collected coins that are still owed.
  EXPECT_EQ(balance(), backend.coins() - debt->coin());
  run(1s);
  debt->credit();
  EXPECT_EQ(balance(), backend.coins());
}

TEST_F(HeldBackCoins, RequestsThatTheServerHandledInReverseAreSettledByAskingOnce) {
  const double before = balance();
  // The user data claims the total from before the upgrade, as if the server had handled that
  // request first.
  backend.next(Message::UserData).edit([before](Json& reply) { reply.set("coin", before); });
  SreqBankUpgrade().send(appOwner(), {});
  SreqUserData().send(appOwner(), {});
  run(1s);
  EXPECT_LT(balance(), before);
  EXPECT_EQ(balance(), backend.coins());
  // One request came from the test; the second is the client asking again to settle the doubt.
  EXPECT_EQ(backend.count(Message::UserData), 2);
}

TEST_F(HeldBackCoins, AnOvertakenAnswerThatWasTheNewerIsNotLostEither) {
  Rule& slow = backend.next(Message::UserData).hold();
  SreqUserData().send(appOwner(), {});
  SreqBankUpgrade().send(appOwner(), {});
  run(1s);
  // The server's total changes while the first answer is held. The test sends nothing more, so 123
  // can reach the balance only if the late answer is not simply thrown away.
  backend.setCoins(123);
  slow.release();
  run(1s);
  EXPECT_EQ(balance(), 123);
}

}  // namespace
}  // namespace purr::test
