/*
 * Checks how numbers are written for the screen, how objects are scaled to a size and how
 * PromptMan's arrow behaves. The number tests are tables of input and expected text and start no
 * app. The fixture tests start one, build a display object and read back its scale or its
 * children. PromptMan and TourneyH are reached through inst(), so what one step leaves in them
 * decides what the next one shows.
 */
#include "game/data/TourneyH.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

// Fractions are cut towards zero and values that are not finite give "0". From a million on,
// digits are dropped in threes so that 1,000 to 999,999 remains: 123456789 loses three and reads
// "123,456k", 1234567890 loses six and reads "1,234M". 1e24 lies past the last suffix.
TEST(NumberFormat, GroupsAndShortens) {
  const std::vector<std::pair<double, std::string>> cases{
      {-0.0, "0"},
      {-0.5, "0"},
      {kNaN, "0"},
      {INFINITY, "0"},
      {12.7, "12"},
      {1000, "1,000"},
      {999999, "999,999"},
      {1e6, "1,000k"},
      {123456789, "123,456k"},
      {-1234567, "-1,234k"},
      {1234567890, "1,234M"},
      {1234567890123, "1,234B"},
      {1e15, "1,000T"},
      {1e18, "1,000q"},
      {1e21, "1,000Q"},
      {1e24, "1,000Error"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DisplayH::formatInteger(value), text) << value;
  // The last argument turns the shortening off, so a value above a million keeps its digits.
  EXPECT_EQ(DisplayH::formatInteger(1234567, ".", true), "1.234.567");
  EXPECT_EQ(DisplayH::getDigitBigNum(999999), 0);
  EXPECT_EQ(DisplayH::getDigitBigNum(1234567890), 6);
}

// Words that begin like "inf" and "nan", a lone sign or point, and digits behind a letter stay as
// they are, while an exponent is read as part of its number.
TEST(NumberFormat, LosesNoTextRoundANumber) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Collect 5000  coins ", "Collect 5,000  coins "},
      {"Win 1,000 at 10x", "Win 1,000 at 10x"},
      {"Win 5000.", "Win 5,000."},
      {"-2e3! 5000each", "-2,000! 5,000each"},
      {"info nanny - . x2000", "info nanny - . x2000"},
      {"", ""},
  };
  for (const auto& [text, formatted] : cases) EXPECT_EQ(DisplayH::formatIntegersInString(text), formatted);
}

using DisplayHTest = test::GameTest;

TEST_F(DisplayHTest, ScaleToSizeReplacesTheScale) {
  startBare();
  const auto quad = make<Quad>(200, 100);
  DisplayH::scaleToSize(*quad, 100, 100);
  // The smaller ratio wins: 100/200 is 0.5 and 100/100 is 1.
  EXPECT_EQ(quad->scaleY(), 0.5);
  DisplayH::scaleToSize(*quad, 400, 400);
  // The ratios are 2 and 4, but without the flag the scale stops at 1. They come from the unscaled
  // size, so the earlier 0.5 leaves no trace.
  EXPECT_EQ(quad->scaleY(), 1);
  DisplayH::scaleToSize(*quad, 400, 400, true);
  EXPECT_EQ(quad->scaleY(), 2);

  // An image without a size has no ratio to take and keeps its scale.
  const auto nothing = make<Image>();
  DisplayH::scaleToSize(*nothing, 400, 400, true);
  EXPECT_EQ(nothing->scaleY(), 1);
}

TEST_F(DisplayHTest, AnArrowBouncesUntilItIsRemovedAndNeverReturns) {
  Container& target = startWidgets().add<Container>();
  target.add<Quad>(100, 200);
  PromptMan& prompts = PromptMan::inst();

  // In tourney mode no arrow is added, which the warning on removal proves.
  TourneyH::inst().fTourneyMode = true;
  prompts.showPrompt(target);
  TourneyH::inst().fTourneyMode = false;
  prompts.removePrompt(target);
  EXPECT_TRUE(app().logged("Warning: removing prompt not there"));

  prompts.showPrompt(target, PromptMan::Side::Bottom);
  prompts.showPrompt(target, PromptMan::Side::Left);
  // The quad and one arrow: the second call neither adds an arrow nor moves the first from the
  // bottom.
  ASSERT_EQ(target.numChildren(), 2);
  const DisplayObject& arrow = named(PromptMan::kNameArrow);
  EXPECT_EQ(arrow.position(), (Point{50, 200 + arrow.height()}));
  run(0.5s);
  EXPECT_NEAR(arrow.y(), 200 + arrow.height() / 2, 0.1);
  run(0.5s);
  EXPECT_NEAR(arrow.y(), 200 + arrow.height(), 0.1);

  prompts.removePrompt(target);
  run(0.4s);
  prompts.showPrompt(target);
  // The arrow has gone within 0.4 s, and a prompt once removed is not shown again for that target.
  EXPECT_EQ(target.numChildren(), 1);
}

}  // namespace

}  // namespace purr::game
