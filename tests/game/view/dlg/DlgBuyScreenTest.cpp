/*
 * Plays the coin store as a customer would, from the HUD's "plus" button through a page and a card
 * to the dialog that answers, against a scripted backend. Rules for the backend are mostly set
 * before the store opens, so that they are in place when the request goes out. Results are
 * compared in up to three places that must agree: the balance shown in the HUD, the client's own
 * coin count and the backend's account. Time is advanced explicitly with run(), which lets the
 * tests pin down delays to fractions of a second.
 */
#include <gmock/gmock.h>

#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/helpers/PromptMan.h"
#include "game/helpers/pay/PayHDebug.h"
#include "game/view/dlg/DlgBankUpgradeConfirm.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgPurchaseComplete.h"
#include "game/view/dlg/store/StoreCard.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kThanks = "Thanks!  I've added 1,000 to your account!";
constexpr const char* kUpgraded = "Success!  You've doubled your Coins Per Minute!";

class StoreTest : public HudTest {
 protected:
  // Enters the game on each call, so a test can call it again after closing the store or after a
  // restart. The half second lets the store come up before its page is tapped.
  void openStore(std::string_view page) {
    enterGame();
    app().tapNamed("plus");
    run(0.5s);
    app().tapNamed(page);
  }

  // Returns right after the answer is tapped, without waiting for the backend. Callers that need
  // the result wait for kUpgraded, while others look at the state in between.
  void confirmUpgrade(std::string_view answer) {
    app().tap(cardUpgrade());
    await<DlgBankUpgradeConfirm>();
    app().tapText(answer);
  }

  // Keeps the order in which the cards are found, so ElementsAre checks their sequence as well as
  // their names.
  static std::vector<std::string> cards() {
    std::vector<std::string> names;
    for (const StoreCard* card : findAll<StoreCard>()) names.push_back(card->name());
    return names;
  }

  static DisplayObject& cardUpgrade() { return named("buttonUpgradeBank"); }
};

TEST_F(StoreTest, OffersSixBagsWithTheirFullAmounts) {
  openStore("MORE COINS!");
  EXPECT_THAT(cards(), ElementsAre("Kitty Coin Bag", "Catnip Coin Bag", "Litter of Coins", "Fat Cat Coins",
                                   "Coin Meow-ntain", "King Cat Coins"));
  EXPECT_THAT(texts(&named("King Cat Coins")),
              UnorderedElementsAre("10,000,000", "King Cat Coins", "$99.99"));
  for (const StoreCard* card : findAll<StoreCard>()) EXPECT_TRUE(app().canTap(*card)) << card->name();
}

TEST_F(StoreTest, ADesktopPurchaseSaysThatThereIsNoStoreAndGivesNothing) {
  openStore("MORE COINS!");
  // Drops what entering the game has sent, so that the empty log below speaks for the purchase
  // alone.
  backend.clearLog();
  app().tapNamed("Kitty Coin Bag");
  EXPECT_FALSE(find<DlgBuyScreen>());
  EXPECT_TRUE(findText(PayHDebug::kNoStore));
  EXPECT_FALSE(find<DlgPurchaseComplete>());

  // Gives a late grant or message time to arrive before its absence is checked.
  run(3s);
  EXPECT_EQ(balanceShown(), "5,000");
  EXPECT_EQ(Coin::inst().value(), 5000);
  EXPECT_THAT(backend.messages(), IsEmpty());
  app().tapText("Okay");
  EXPECT_FALSE(findText(PayHDebug::kNoStore));
}

// The checks bracket the seven seconds: the dialog is still there at 1 + 5.8 = 6.8 s and gone at
// 7.2 s.
TEST_F(StoreTest, TheThanksCountAlongWithTheHudForSevenSeconds) {
  enterGame();
  // The store is not opened here, so the test loads the icons itself. Without its picture the
  // dialog does not appear, as WorksWithoutItsPictures shows.
  Kbuybag::loadIcons();
  make<DlgPurchaseComplete>(Kbuybag::Small);
  run(1s);
  EXPECT_TRUE(findText("Thanks for purchasing a Kitty Coin Bag!\nHere's 15,000 Coins!"));
  EXPECT_NE(balanceShown(), "5,000") << "the HUD counts along";
  run(5.8s);
  EXPECT_TRUE(find<DlgPurchaseComplete>());
  run(0.4s);
  EXPECT_FALSE(find<DlgPurchaseComplete>());
  EXPECT_EQ(balanceShown(), "5,000") << "and then shows the balance, which nothing has changed here";
}

TEST_F(StoreTest, ClosingTheThanksEndsTheCount) {
  enterGame();
  Kbuybag::loadIcons();
  make<DlgPurchaseComplete>(Kbuybag::King);
  run(1s);
  app().tapNamed("buttonClose");
  // A single step after the close, long before the seven seconds are over, must be enough to bring
  // the real balance back.
  app().step();
  EXPECT_EQ(balanceShown(), "5,000");
}

TEST_F(StoreTest, WorksWithoutItsPictures) {
  backend.at("coin_bag").missing();
  backend.at("tollbrook.png").corrupt();
  openStore("FREE COINS!");
  EXPECT_FALSE(findNamed("icon"));
  EXPECT_TRUE(app().canTap(named("Install Tollbrook!")));

  app().tapNamed("buttonClose");
  make<DlgPurchaseComplete>(Kbuybag::Small);
  run(1s);
  // The store has been closed and the thanks do not come up without their picture, so no dialog of
  // any kind is left.
  EXPECT_FALSE(find<Dlg>());
}

TEST_F(StoreTest, EachPromotionPaysOnce) {
  openStore("FREE COINS!");
  EXPECT_THAT(cards(), ElementsAre("Leave a Review!", "Install Tollbrook!"));
  EXPECT_TRUE(findNamed("icon", &named("Install Tollbrook!")));

  app().tapNamed("Leave a Review!");
  EXPECT_THAT(app().openedUrls(), ElementsAre(config.reviewUrl));
  // The thanks follow about six seconds after the tap: nothing at 5.8 s, there at 6.2 s. Until
  // then the store's close button cannot be tapped.
  run(5.8s);
  EXPECT_FALSE(app().canTap(named("buttonClose")));
  EXPECT_FALSE(findText(kThanks));
  run(0.4s);
  EXPECT_TRUE(findText(kThanks));
  EXPECT_FALSE(find<DlgBuyScreen>());
  app().tapText("OKAY");

  openStore("FREE COINS!");
  EXPECT_THAT(cards(), ElementsAre("Install Tollbrook!"));
  app().tapNamed("Install Tollbrook!");
  awaitText(kThanks);
  EXPECT_EQ(app().openedUrls().size(), 1) << "its page opens on Android only";
  // Both promotions have paid 1,000 each: 5,000 + 1,000 + 1,000 = 7,000.
  EXPECT_EQ(balanceShown(), "7,000");
  EXPECT_EQ(backend.coins(), 7'000);

  // Used promotions stay used in a new session, so the page comes up empty.
  restart();
  openStore("FREE COINS!");
  EXPECT_THAT(cards(), IsEmpty());
}

TEST_F(StoreTest, TheThanksWaitForASlowAnswer) {
  // Longer than the usual six seconds before the thanks. At 7 s that wait is over but the answer
  // is not there, so no dialog may show; at 8.5 s both conditions are met.
  backend.next(Message::CoinPromo).delay(8s);
  openStore("FREE COINS!");
  app().tapNamed("Leave a Review!");
  run(7s);
  EXPECT_FALSE(find<Dlg>());
  run(1.5s);
  EXPECT_TRUE(findText(kThanks));
}

TEST_F(StoreTest, AFailedPromotionIsNotThankedFor) {
  // A failure about a password leaves the player in the game.
  backend.next(Message::CoinPromo).refuse("Wrong password.");
  openStore("FREE COINS!");
  app().tapNamed("Leave a Review!");
  // Well past the time at which a successful promotion is thanked for, so missing thanks are not
  // merely late ones.
  run(8s);
  EXPECT_TRUE(shows("Wrong password."));
  EXPECT_FALSE(findText(kThanks));
  EXPECT_FALSE(find<DlgBuyScreen>());
}

TEST_F(StoreTest, UpgradesTheBankOnlyWhenConfirmedAndAffordable) {
  openStore("UPGRADES");
  EXPECT_THAT(texts(&cardUpgrade()), UnorderedElementsAre("Bank Upgrade\nLevel 1", "-1,000"));
  confirmUpgrade("NO");
  EXPECT_EQ(backend.count(Message::BankUpgrade), 0);

  confirmUpgrade("YES");
  awaitText(kUpgraded);
  app().tapText("OKAY");
  EXPECT_THAT(texts(&cardUpgrade()), UnorderedElementsAre("Bank Upgrade\nLevel 2", "-20,000"));

  // The first upgrade left 5,000 - 1,000 = 4,000 coins, too few for 20,000. The client refuses by
  // itself: the backend's count of upgrade requests stays at 1.
  confirmUpgrade("YES");
  EXPECT_TRUE(findText("You don't have enough Coin to upgrade your Bank."));
  app().tapText("OKAY");
  run(1s);
  EXPECT_TRUE(app().canTap(cardUpgrade()));
  EXPECT_EQ(backend.count(Message::BankUpgrade), 1);
  EXPECT_EQ(balanceShown(), "4,000");
  EXPECT_EQ(backend.coins(), 4'000);
}

TEST_F(StoreTest, TheLastUpgradeEndsTheOffer) {
  // Enough coins for the last upgrade, so that only the level can end the offer.
  backend.setCoins(3'000'000);
  backend.editPlayer([](Account& account) { account.bankLevel = 4; });
  openStore("UPGRADES");
  confirmUpgrade("YES");
  awaitText(kUpgraded);
  app().tapText("OKAY");
  EXPECT_THAT(texts(&cardUpgrade()), UnorderedElementsAre("Bank Upgrade\nLevel 5", "Max Level!"));
  EXPECT_FALSE(app().canTap(cardUpgrade()));
}

TEST_F(StoreTest, NoStoreSellsAnUpgradeWhileOneIsInFlight) {
  // Holds the answer back until release(), which keeps the upgrade in flight while one store
  // closes and another opens. The second store must know of it too, so the state cannot live in
  // the dialog alone.
  Rule& upgrade = backend.next(Message::BankUpgrade).hold();
  openStore("UPGRADES");
  confirmUpgrade("YES");
  EXPECT_FALSE(app().canTap(cardUpgrade()));
  app().tapNamed("buttonClose");
  openStore("UPGRADES");
  EXPECT_FALSE(app().canTap(cardUpgrade()));

  upgrade.release();
  awaitText(kUpgraded);
  app().tapText("OKAY");
  // The next level is on offer again although 4,000 coins do not pay for it; the price is checked
  // only after the confirmation.
  EXPECT_TRUE(findText("-20,000"));
  EXPECT_TRUE(app().canTap(cardUpgrade()));
}

TEST_F(StoreTest, AnUpgradeOutlivesTheStoreAndAFailedOneCanBeTriedAgain) {
  // The two rules are used up in order: the first attempt is refused, the second succeeds after a
  // second, which leaves time to close the store before the answer.
  backend.next(Message::BankUpgrade).refuse("Wrong password.");
  backend.next(Message::BankUpgrade).delay(1s);
  openStore("UPGRADES");
  confirmUpgrade("YES");
  awaitText("Wrong password.");
  app().tapText("Okay");

  confirmUpgrade("YES");
  app().tapNamed("buttonClose");
  awaitText(kUpgraded);
  EXPECT_FALSE(find<DlgBuyScreen>());
  // One accepted upgrade makes level 1; the refused attempt has not counted.
  EXPECT_EQ(Bank::inst().levelBank(), 1);
}

TEST_F(StoreTest, OnlyTheFirstStorePointsAtTheUpgrade) {
  // Looks for the arrow beneath the named object, so a hit tells which button it belongs to.
  const auto pointedAt = [](std::string_view name) { return findNamed(PromptMan::kNameArrow, &named(name)); };
  openStore("FREE COINS!");
  EXPECT_TRUE(pointedAt("UPGRADES"));
  app().tapNamed("UPGRADES");
  run(0.5s);
  EXPECT_FALSE(pointedAt("UPGRADES"));
  EXPECT_TRUE(pointedAt("buttonUpgradeBank"));

  app().tapNamed("buttonClose");
  openStore("UPGRADES");
  // The search covers the whole second store, not just the two buttons that had the arrow before.
  EXPECT_FALSE(findNamed(PromptMan::kNameArrow, &get<DlgBuyScreen>()));
}

}  // namespace
}  // namespace purr::test
