/*
 * Checks how coins are counted on the screen: a dialog's label drains to zero while the total in
 * the HUD rises by the same amount, coins fly between them and a counting sound plays. Draining
 * and raising are joined by a link, whose end must be reported once however the drain stops.
 */
#include "game/data/Settings.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/view/CoinTotalTweener.h"
#include "game/view/SpriteCoinTweenLinkedDialog.h"
#include "platform/display/Sprite3D.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

// The HUD starts at 100 coins, so a drain of 5000 should leave it near 5100.
class CoinLabelsTest : public test::GameTest {
 protected:
  void SetUp() override {
    screen = &startWidgets();
    CoinTotalTweener::inst().registerPoint({500, 20});
    hud = &screen->add<SpriteCoinLabelTween>(100, 20);
    Dispatcher::addListenerLinkTween(
        *hud, [this](ValueTween& drain) { hud->getTween().link(drain, [this] { ++linksEnded; }); });
  }

  SpriteCoinTweenLinkedDialog& drain(double coin) {
    auto& label = screen->add<SpriteCoinTweenLinkedDialog>(coin, 30);
    label.startCoinTotalTween();
    return label;
  }

  static std::size_t flyingCoins() { return findAll<Sprite3D>().size(); }
  bool counting() { return std::ranges::count(app().sounds().playing(), "score-count") > 0; }

  Container* screen = nullptr;
  SpriteCoinLabelTween* hud = nullptr;
  int linksEnded = 0;
};

TEST_F(CoinLabelsTest, AMysteryZeroHidesOnlyZeroAndTheLabelStaysCentred) {
  auto& label = screen->add<SpriteCoinLabelTween>(kNaN, 30);
  label.setMysteryZero();
  EXPECT_EQ(label.textField().text(), "?");
  label.setScale(0.5);
  // From a million up the label shows whole thousands, cut and not rounded: 1234567 becomes
  // 1,234k.
  label.update(1234567);
  run(0.5s);
  EXPECT_EQ(label.textField().text(), "1,234k");
  EXPECT_NEAR(label.bounds().center().x, label.x(), 0.01);
  label.update(0);
  run(0.1s);
  EXPECT_EQ(label.textField().text(), "?");
}

TEST_F(CoinLabelsTest, ADrainRaisesTheHudAndThenFallsQuiet) {
  const auto& label = drain(5000);
  run(0.25s);
  EXPECT_EQ(flyingCoins(), 2U);
  EXPECT_TRUE(counting());
  run(2.25s);
  EXPECT_EQ(label.textField().text(), "0");
  EXPECT_NEAR(hud->getValue(), 5100, 20);
  EXPECT_EQ(linksEnded, 1);
  EXPECT_FALSE(counting());
  // The drain is over, but the coins already in the air still need about two seconds to land.
  run(2.1s);
  EXPECT_EQ(flyingCoins(), 0U);
}

TEST_F(CoinLabelsTest, FinishHandsOverTheRestAtOnceEvenFromAListener) {
  auto& label = drain(5000);
  // finish itself sets off complete, so this listener calls it from within; the link must still
  // end only once.
  label.complete.connect(label, [&label] { label.finish(); });
  run(0.5s);
  label.finish();
  EXPECT_NEAR(hud->getValue(), 5100, 20);
  EXPECT_EQ(linksEnded, 1);
  EXPECT_FALSE(counting());
  run(0.1s);
  EXPECT_EQ(label.textField().text(), "0");
  run(2s);
  EXPECT_EQ(flyingCoins(), 0U);
}

// The label is disposed of by its own listener, in the middle of the drain's last step.
TEST_F(CoinLabelsTest, TheLinkEndsAlsoWhenTheDrainsEndClosesItsDialog) {
  auto& label = drain(5000);
  label.complete.connect(label, [&label] { label.dispose(); });
  run(3s);
  EXPECT_EQ(linksEnded, 1);
}

TEST_F(CoinLabelsTest, MuteSoundMutesTheCount) {
  Settings::inst().fMuteSound = true;
  drain(5000);
  run(1s);
  EXPECT_TRUE(app().sounds().played().empty());
}

TEST_F(CoinLabelsTest, TheStreamAndTheSoundEndWithTheScreen) {
  drain(5000);
  run(0.5s);
  screen->dispose();
  run(0.5s);
  EXPECT_EQ(flyingCoins(), 0U);
  EXPECT_FALSE(counting());
}

TEST_F(CoinLabelsTest, AStreamReplacesOneOfItsKey) {
  CoinTotalTweener& coins = CoinTotalTweener::inst();
  coins.startTweenFromCardToCheevo(*hud, 1);  // no card was collected
  coins.startTween(*screen, "key", {});
  // The second stream takes the place of the first. One stream has two coins in the air after 0.25
  // seconds; two would have four.
  coins.startTween(*screen, "key", {});
  run(0.25s);
  coins.stopTween("key");
  run(1s);
  // Stopping sends no more coins but lets those in flight go on.
  EXPECT_EQ(flyingCoins(), 2U);
}

TEST_F(CoinLabelsTest, ABurstRingsOnceAndLeavesNothingBehind) {
  const int before = gpuStage().numChildren();
  CoinTotalTweener::inst().startTweenBurst({100, 300}, 10, true);
  run(1s);
  EXPECT_EQ(flyingCoins(), 10U);
  run(1.1s);
  EXPECT_EQ(gpuStage().numChildren(), before);
  EXPECT_EQ(app().sounds().names(), std::vector<std::string>{"cash_register"});
}

}  // namespace

}  // namespace purr::game
