/*
 * Checks the panel that appears when the player can no longer afford a card, and both ways out of
 * it: collecting the bank or visiting the store. Each way ends by proving that a card can be
 * bought again. The last test measures the panel's layout in a range of window sizes.
 */
#include "game/helpers/PromptMan.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/dlg/DlgBankCollect.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/hud/SpriteUI.h"
#include "platform/display/Button.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;

class OutOfCoinsTest : public HudTest {
 protected:
  /// What holds the panel's arrow, and the button that it points at.
  DisplayObject& awaitAdvice() {
    auto& panel = await<DlgOutOfCoins>();
    run(2s);
    EXPECT_TRUE(findText("You Need at Least 100 Coins to Play!", &panel));
    return *named(PromptMan::kNameArrow, &panel).parent();
  }

  // The log is cleared just before the tap, so the count of 1 belongs to this purchase and shows
  // that nothing blocks the game any more.
  void expectBackInTheGame() {
    awaitGone<Dlg>();
    expectServersBalance();
    backend.clearLog();
    app().tapText("Buy Card");
    EXPECT_EQ(backend.count(Message::BuyCard), 1);
  }
};

TEST_F(OutOfCoinsTest, AfterLosingTheLastBetAFullBankIsTheWayBack) {
  // One card costs 100, so 199 leaves 99, a single coin short of the next.
  backend.setCoins(199);
  backend.deal({});
  buyCard();
  finishCard();
  run(3s);
  EXPECT_FALSE(find<DlgOutOfCoins>()) << "the card is still on the table";
  collect();

  DisplayObject& advised = awaitAdvice();
  EXPECT_EQ(balanceShown(), "99");
  app().tap(get<SpriteButtonBank>(&advised));
  app().tap(withText("COLLECT", &await<DlgBankCollect>()));
  expectBackInTheGame();
}

TEST_F(OutOfCoinsTest, OtherwiseTheStoreIs) {
  backend.setCoins(0);
  // With the bank's last collection set like this, the arrow points at the store's button instead
  // of the bank.
  backend.setBankCollected(1h);
  enterGame();
  DisplayObject& advised = awaitAdvice();
  app().tap(withText("GET MORE!", &advised));
  app().tapNamed("FREE COINS!");
  app().tapNamed("Leave a Review!");
  awaitText("Thanks!");
  app().tapText("OKAY");
  expectBackInTheGame();
}

TEST_F(OutOfCoinsTest, ItsButtonsStandApartInsideTheCardAreaAtEverySize) {
  constexpr double kClearGap = 0.02;
  backend.setCoins(0);
  for (const auto [wide, high] : kWindowSizes) {
    restartIn({wide, high});
    auto& panel = await<DlgOutOfCoins>();
    run(2s);
    const Rect bank = get<SpriteButtonBank>(&panel).stageBounds();
    // The search finds only the label, so the loop below climbs to the button around it, whose
    // edges are what counts for the gap.
    const DisplayObject* more = &withText("GET MORE!", &panel);
    while (dynamic_cast<const Button*>(more) == nullptr) more = more->parent();
    const Rect getMore = more->stageBounds();
    const Rect area = panel.stageBounds();
    // The gap must exceed 2% of the panel's width, for example 10 units on a panel 500 wide.
    EXPECT_GT(getMore.x - bank.right(), kClearGap * area.width) << wide << "x" << high << ": no clear gap";
    EXPECT_TRUE(bank.united(getMore).liesWithin(area)) << wide << "x" << high;
    // One unit of slack on each side absorbs rounding.
    EXPECT_TRUE(area.liesWithin(get<SpriteUI>().getRectCard().grown(1, 1))) << wide << "x" << high;
  }
}

}  // namespace
}  // namespace purr::test
