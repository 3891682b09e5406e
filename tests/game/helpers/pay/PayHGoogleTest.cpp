/*
 * Checks purchases on Android from the store through the server to the player's coins. A bought
 * bag is sent to the backend with VerifyPurchase, credited there and then consumed in the store,
 * so that it can be bought again. The scripted store records its calls in order, and the backend
 * can hold or drop a message to stop the process between two steps. A bag left owned is taken up
 * at the next start or at the next attempt to buy it.
 */
#include <gmock/gmock.h>

#include "game/data/Coin.h"
#include "game/data/Usr.h"
#include "game/helpers/InGame.h"
#include "game/helpers/pay/PayMan.h"
#include "game/view/dlg/DlgPurchaseComplete.h"
#include "support/backend/ScriptedBilling.h"
#include "support/game/GameTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// What a new player holds, and what the small bag "0_buybag" adds to it.
constexpr Coins kStart = 5'000;
constexpr Coins kSmall = 15'000;

class PayHGoogleTest : public GameTest {
 protected:
  PayHGoogleTest() {
    platform = Kplat::Android;
    // Runs before the app starts, since billing is set up during the start. Clearing this hook
    // starts the app without a store.
    beforeStart = [this](App& app) { app.provide<Billing>(store); };
  }

  /// Enters the game with the icons loaded and the store's log empty.
  void start() {
    startWidgets();
    // Thanks for a purchase wait for the icons, so without them a missing dialog would prove
    // nothing.
    Kbuybag::loadIcons();
    run(0.5s);
    // The start itself calls the store, and the exact lists of calls checked later must not
    // contain that.
    store.calls.clear();
  }

  void buySmall() {
    PayMan::current().buyBag(Kbuybag::Small, appOwner(), [this](const Kbuybag&) { ++cBought; });
    run(1s);
  }

  Purchase forged() const {
    // A real purchase with just its receipt replaced, so the server refuses it for the receipt and
    // for nothing else.
    Purchase purchase = store.issue("0_buybag");
    purchase.receipt = "forged";
    return purchase;
  }

  ScriptedBilling store{LocalBackend::kStorePrivateKey};
  // Counts the bags that the buyer's callback hears of, which can be more than the one asked for.
  int cBought = 0;
};

TEST_F(PayHGoogleTest, ABagIsSoldAtItsLocalPriceVerifiedAndThenConsumed) {
  store.script.products = {{"2_bugbag", "9,49 €"}};
  // Holding the answer shows the state between sale and credit: the bag is owned, and neither
  // thanks nor any other dialog is open.
  Rule& verification = backend.next(Message::VerifyPurchase).hold();
  enterGame();
  app().tapNamed("plus");
  EXPECT_TRUE(findText("$1.99"));
  app().tapText("9,49 €");
  run(1s);
  ASSERT_THAT(store.owned, SizeIs(1));
  EXPECT_EQ(backend.lastBody(Message::VerifyPurchase)["platform"], Json("android"));
  EXPECT_FALSE(find<Dlg>());

  verification.release();
  awaitText("Thanks for purchasing a Litter of Coins!\nHere's 250,000 Coins!");
  run(3s);
  EXPECT_THAT(store.owned, IsEmpty());
  // 5,000 at the start and 250,000 from the bag, the same on the screen and at the server.
  EXPECT_THAT(texts(&named("balance")), ElementsAre("255,000"));
  EXPECT_EQ(backend.coins(), 255'000);
}

TEST_F(PayHGoogleTest, APurchaseFoundAtStartWaitsForTheGameAndItsThanksForTheIcons) {
  store.owned = {store.issue("6_buybag"), store.issue("0_buybag")};
  launch();
  await("the verification", [this] { return backend.count(Message::VerifyPurchase) > 0; });
  // The verification was not sent before the game was entered.
  EXPECT_TRUE(InGame::fNow());
  run(1s);
  // Just the first of the two owned bags was handled: its 100,000 coins are there and the 15,000
  // of the small one are not.
  EXPECT_EQ(Coin::inst().value(), kStart + 100'000);
  EXPECT_TRUE(Usr::inst().fStarterBought);
  EXPECT_THAT(store.owned, SizeIs(1)) << "the second is left for the next start";

  // The credit does not wait for the icons but the dialog does, so it appears after the store has
  // been opened.
  EXPECT_FALSE(find<DlgPurchaseComplete>());
  app().tapNamed("plus");
  awaitText("Thanks for purchasing a Starter Coin Bag!");
}

TEST_F(PayHGoogleTest, APurchaseWhoseAnswerWasLostIsConsumedAtTheNextStartAndCreditedOnce) {
  start();
  // The server credits the bag but the client does not learn of it, so the bag stays owned.
  backend.next(Message::VerifyPurchase).dropAnswer();
  buySmall();
  EXPECT_THAT(store.owned, SizeIs(1));

  restart();
  Kbuybag::loadIcons();
  run(1s);
  EXPECT_THAT(store.owned, IsEmpty());
  EXPECT_FALSE(find<DlgPurchaseComplete>());
  // The bag is verified a second time after the restart, and the balance still holds its 15,000
  // coins once: 20,000 in all.
  EXPECT_EQ(Coin::inst().value(), kStart + kSmall);
}

TEST_F(PayHGoogleTest, ARefusedPurchaseIsExplainedAndLeftWithTheStore) {
  start();
  store.purchasesUpdated.emit({forged()});
  run(1s);
  EXPECT_TRUE(findText("Your purchase could not be verified."));
  // A refused purchase that the store reports by itself is neither finished nor consumed.
  EXPECT_THAT(store.calls, IsEmpty());
}

TEST_F(PayHGoogleTest, PurchasesThatWereNotPaidAreFinishedOrAwaited) {
  start();
  using enum TransactionState;
  for (const auto state :
       {Purchasing, Deferred, Failed, Refunded, Restored, Removed, Cancelled, NotAllowed}) {
    store.calls.clear();
    store.script.purchaseState = state;
    buySmall();
    // A purchase that may still be paid must stay open; the other six states are final and are
    // finished once.
    const int finishes = state == Purchasing || state == Deferred ? 0 : 1;
    EXPECT_THAT(store.calls, Contains("finish 0_buybag").Times(finishes)) << static_cast<int>(state);
  }

  store.calls.clear();
  // A failed purchase can bring a cancelled transaction with it, which has to be finished as well.
  store.script.purchaseFailure = {"1", "Cancelled", {store.issue("0_buybag", Cancelled)}};
  buySmall();
  EXPECT_THAT(store.calls, ElementsAre("purchase 0_buybag", "finish 0_buybag"));
  // Counted over the whole test: none of these purchases reached the server or the buyer.
  EXPECT_EQ(backend.count(Message::VerifyPurchase), 0);
  EXPECT_EQ(cBought, 0);
}

TEST_F(PayHGoogleTest, APendingPurchaseGoesBeforeTheOwnedOnes) {
  store.pending = {store.issue("1_buybag", TransactionState::Failed)};
  // The log is read without clearing it, so it starts with the set-up. The pending purchase is
  // finished and no "loadOwned" follows the products.
  startModels();
  EXPECT_THAT(store.calls, ElementsAre("setUp", "loadProducts", "finish 1_buybag"));
}

TEST_F(PayHGoogleTest, AStoreThatCannotListKeepsTheListPricesAndTheOwnedBag) {
  store.script.products = {{"0_buybag", "1,79 €"}};
  // The store has a local price to give, but its listing fails, so the bag must keep "$1.99" and
  // the caller must be answered all the same.
  store.script.productsFail = store.script.ownedPurchasesFail = true;
  store.owned = {store.issue("0_buybag")};
  start();
  bool fAnswered = false;
  PayMan::current().requestItemDetails(appOwner(), [&fAnswered] { fAnswered = true; });
  buySmall();

  EXPECT_TRUE(fAnswered);
  EXPECT_EQ(Kbuybag::Small.stPrice(), "$1.99");
  // The purchase is refused because the bag is owned. The owned ones cannot be listed, so the
  // attempt ends there and the bag is not bought again.
  EXPECT_THAT(store.calls, ElementsAre("loadProducts", "purchase 0_buybag", "loadOwned"));
}

TEST_F(PayHGoogleTest, NothingIsSoldWithoutASetUp) {
  store.script.setupFails = true;
  start();
  buySmall();
  EXPECT_THAT(store.calls, IsEmpty());

  // The second start has no billing at all, and buying must then do nothing, as after a failed
  // set-up.
  beforeStart = {};
  start();
  buySmall();
  EXPECT_EQ(cBought, 0);
}

TEST_F(PayHGoogleTest, AnOwnedBagIsCreditedBeforeItIsConsumedAndBoughtAgain) {
  start();
  store.owned = {store.issue("0_buybag")};
  Rule& verification = backend.next(Message::VerifyPurchase).hold();
  buySmall();
  // While the verification is open the bag is neither consumed nor bought again; consuming it
  // first could lose the player's coins.
  EXPECT_THAT(store.calls, ElementsAre("purchase 0_buybag", "loadOwned"));

  verification.release();
  run(1s);
  EXPECT_THAT(store.owned, IsEmpty());
  EXPECT_EQ(backend.count(Message::VerifyPurchase), 2);
  // The old bag and the new one are credited: 5,000 + 2 * 15,000 = 35,000. The buyer hears of
  // both.
  EXPECT_EQ(Coin::inst().value(), kStart + 2 * kSmall);
  EXPECT_EQ(cBought, 2);
}

TEST_F(PayHGoogleTest, AnOwnedBagThatTheServerRefusesMakesWayToo) {
  start();
  store.owned = {forged()};
  buySmall();
  // Unlike a refused purchase that the store reports, one that blocks a new sale is consumed. Just
  // the new bag is credited.
  EXPECT_THAT(store.owned, IsEmpty());
  EXPECT_EQ(Coin::inst().value(), kStart + kSmall);
  EXPECT_EQ(cBought, 1);
}

TEST_F(PayHGoogleTest, AnOwnedBagIsKeptWhenTheServerCannotBeAsked) {
  start();
  store.owned = {store.issue("0_buybag")};
  // No answer is not a refusal: the bag may be good, so it is kept and the new sale is given up.
  backend.next(Message::VerifyPurchase).dropRequest();
  buySmall();
  EXPECT_THAT(store.calls, ElementsAre("purchase 0_buybag", "loadOwned"));
}

TEST_F(PayHGoogleTest, ABagThatStaysOwnedIsBoughtAgainOnlyOnce) {
  start();
  store.owned = {store.issue("0_buybag")};
  store.script.consumeFails = true;
  buySmall();
  // The first attempt, and one more after the failed consumption. Without that limit a bag that
  // stays owned would be bought in an endless round.
  EXPECT_THAT(store.calls, Contains("purchase 0_buybag").Times(2));
  // The bag was verified although it could not be consumed, and it is credited once.
  EXPECT_EQ(backend.coins(), kStart + kSmall);
}

}  // namespace
}  // namespace purr::test
