/*
 * Tries small controls one by one on an otherwise empty screen: the number flipper for bets, a
 * button with a grown touch area, the loading bar and the waiting label. SetUp() prepares the
 * container to which they are added. The flipper tests share addFlipper(), which takes the
 * player's coins and the bet to start from, and they work the arrows by name or by position.
 */
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/SharedUI.h"
#include "game/view/ButtonTouchExtendable.h"
#include "game/view/LabelWaiting.h"
#include "game/view/SpriteNumberFlipper.h"
#include "game/view/SpriteProgBar.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

class WidgetsTest : public test::GameTest {
 protected:
  void SetUp() override { screen = &startWidgets(); }

  SpriteNumberFlipper& addFlipper(double coin, double bet) {
    // The number of digits comes from the coins and not from the bet, so a small first bet still
    // leaves room for larger ones.
    auto& flipper = screen->add<SpriteNumberFlipper>(SpriteNumberFlipper::countDigits(coin), coin,
                                                     *GameCurrent::assetmanUICurrent(),
                                                     *GameCurrent::layoutUICurrent(), 100, bet, 2);
    flipper.setPosition(100, 100);
    return flipper;
  }

  Container* screen = nullptr;
};

TEST_F(WidgetsTest, TheFlipperStepsBetweenItsLimits) {
  SpriteNumberFlipper& flipper = addFlipper(250, 100);
  std::vector<double> values;
  flipper.change.connect(flipper, [&] { values.push_back(flipper.getValue()); });
  EXPECT_EQ(findNamed("up1"), nullptr);
  for (const char* arrow : {"up2", "up2", "up2", "down2"}) app().tapNamed(arrow);
  const Rect down = named("down2").stageBounds();
  // Just below the arrow: its touch area reaches past its picture.
  app().tap(Point{down.center().x, down.bottom() + 5});

  // From 100 to 200; then 300 is cut to 250, which a further press repeats and still reports. 250
  // - 100 = 150, and the 50 after that is raised to the least value, 100.
  EXPECT_EQ(values, (std::vector<double>{200, 250, 250, 150, 100}));
  EXPECT_EQ(texts(), (std::vector<std::string>{"1", "0", "0"}));
  // 1000 needs four digits and this flipper has three.
  EXPECT_THROW(flipper.setValue(1000), std::logic_error);
}

TEST_F(WidgetsTest, AMillionairesFlipperCountsInThousands) {
  SpriteNumberFlipper& flipper = addFlipper(2'000'000, 300);
  // Seven digits become four and a k. The bet of 300 is less than one thousand, so the flipper
  // starts at 1k.
  EXPECT_EQ(texts(), (std::vector<std::string>{"0", "0", "0", "1", "k"}));
  EXPECT_EQ(flipper.getValue(), 1000);
  // 9,999,999 still fits four digits and a k, while 9999 needs another set of digits.
  EXPECT_FALSE(flipper.fDifferentDigits(9'999'999));
  EXPECT_TRUE(flipper.fDifferentDigits(9999));

  app().tapNamed("up3");
  // The first press gave 1,001,000. This one would reach 2,001,000 and stops at 1,999,000.
  app().tapNamed("up3");
  EXPECT_EQ(flipper.getValue(), 1'999'000);
  flipper.setMaxValue(2'000'000);
  app().tapNamed("up0");
  EXPECT_EQ(flipper.getValue(), 2'000'000);
}

TEST_F(WidgetsTest, ABetOfWholeUnitsKeepsItsValueInALargerUnit) {
  // Here 1,000,050 coins count in thousands and 5,000,000,000 in millions. A bet of 150,500 loses
  // its 500, and one of 300 rises to a whole million.
  for (const auto& [coin, bet, kept] : {std::tuple{1'000'050.0, 150'000.0, 150'000.0},
                                        {2'000'000, 2'000, 2'000},
                                        {1'234'567, 150'500, 150'000},
                                        {5'000'000'000, 150'000'000, 150'000'000},
                                        {5'000'000'000, 300, 1'000'000}}) {
    SpriteNumberFlipper& flipper = addFlipper(coin, bet);
    EXPECT_EQ(flipper.getValue(), kept) << coin << " " << bet;
    // Makes room for the next flipper, which is added at the same place.
    flipper.dispose();
  }
}

TEST_F(WidgetsTest, AnArrowsReachLeavesItsNeighbourWhole) {
  const SpriteNumberFlipper& flipper = addFlipper(9999, 100);
  const Rect hundreds = named("up2").stageBounds();
  const Rect thousands = named("up3").stageBounds();
  // 100 at the start, then + 100 + 1,000 + 100 = 1,300. The first two taps fall just inside the
  // edges where the two arrows meet. The third lies to the right of the hundreds, where the tens
  // have no arrow, and still counts as hundreds.
  for (const double x : {hundreds.x + 0.5, thousands.right() - 0.5, hundreds.right() + px(34)}) {
    app().tap(Point{x, hundreds.center().y});
  }
  EXPECT_EQ(flipper.getValue(), 1300);
}

TEST_F(WidgetsTest, TheDebugSwitchShadesAGrownTouchAreaOnce) {
  // Set before the button is built. The tap then shows that a touch adds no second quad.
  config.debug = {.fEnabled = true, .fShowExtendableBounds = true};
  auto& button = startWidgets().add<ButtonTouchExtendable>(SharedUI::getTexture("buttonLogin"), "", 26, 10);
  button.setPosition(100, 100);
  app().tap(button);
  ASSERT_EQ(findAll<Quad>(&button).size(), 1U);
  EXPECT_EQ(get<Quad>(&button).stageBounds(), button.stageBounds().grown(26, 10));
}

TEST_F(WidgetsTest, TheLoadingBarGrowsToTheRight) {
  auto& bar = screen->add<SpriteProgBar>(SharedUI::getTexture("progBg"), SharedUI::getTexture("progFill"));
  bar.addLabel();
  const DisplayObject& fill = named("fill");
  EXPECT_EQ(fill.width(), 0);
  bar.updatePercent(49.5);
  EXPECT_TRUE(findText("50%"));
  // The fill starts 2.5 percent in from the left and spans 95 percent of the bar when full, here
  // 0.495 of that.
  EXPECT_NEAR(fill.x(), bar.width() * 0.025, 0.01);
  EXPECT_NEAR(fill.width(), bar.width() * 0.95 * 0.495, 0.5);
}

TEST_F(WidgetsTest, TheWaitingLabelCyclesItsDotsAndShowsOnlyForALongWait) {
  auto& label = screen->add<LabelWaiting>("Wait", 20);
  label.show();
  // Hidden again after less than a second, so the label must not linger or fade in late.
  run(0.9s);
  label.hide();
  run(0.5s);
  EXPECT_EQ(label.alpha(), 0);
  run(0.6s);
  EXPECT_FALSE(label.visible());

  label.show();
  // The dots grow by one each second, and after three they start again from none.
  for (const char* text : {"Wait...", "Wait", "Wait."}) {
    run(1s);
    EXPECT_TRUE(findText(text)) << text;
  }
  EXPECT_EQ(label.alpha(), 1);
}

}  // namespace

}  // namespace purr::game
