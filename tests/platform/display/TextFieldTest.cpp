/*
 * Measures and draws text fields in a made-up font of 10 by 10 squares, so that expected sizes can
 * be counted by hand, and in system fonts, where the checks are looser. The fixture installs the
 * square font before each test, and fields name it in their format. The last test feeds the font
 * reader faulty descriptions and expects an exception for each.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

/// Every glyph is a square of 10; "Va" stands 2 closer.
constexpr std::string_view kSquares = R"(<font><info size="10"/><common lineHeight="10"/><chars>
  <char id="97" width="10" height="10" xadvance="10"/> <char id="86" width="10" height="10" xadvance="10"/>
  <char id="233" width="10" height="10" xadvance="10"/> <char id="63" width="10" height="10" xadvance="7"/>
  <char id="32" xadvance="10"/></chars><kernings><kerning first="86" second="97" amount="-2"/></kernings></font>)";

class TextFieldTest : public testing::Test {
 protected:
  TextFieldTest() { BitmapFont::install("squares", std::make_shared<BitmapFont>(page, kSquares)); }

  // The box is a width and a height, not a place; the field itself stays at the stage's origin.
  static TextField& add(const std::string& text, Point box, TextFormat format = {"squares", 10}) {
    return gpuStage().add<TextField>(box.x, box.y, text, std::move(format));
  }

  // Declared before the page, so that the app exists when the texture is made and outlives it.
  TestApp app{{.width = 200, .height = 200}};
  Texture page = Texture::fromBitmap(Bitmap::filled(10, 10, {kWhite, 0xFF}));
};

TEST_F(TextFieldTest, MeasuresWrapsAndKerns) {
  // In a box 50 wide, "Va" measures 10 + 10 - 2 = 18. The stray byte and the euro sign, which the
  // font lacks, each advance by the 7 of "?". Blanks at a wrap add no width, a blank at the end of
  // the text does, and empty text still has the height of one line.
  const std::vector<std::pair<std::string, Rect>> cases = {
      {"Va", {0, 0, 18, 10}},       {"é", {0, 0, 10, 10}},       {"\xFF€", {0, 0, 14, 10}},
      {"aa aa aa", {0, 0, 50, 20}}, {"a\n\naa", {0, 0, 20, 30}}, {"aaaaaaa", {0, 0, 50, 20}},
      {"aaaaa  a", {0, 0, 50, 20}}, {"a ", {0, 0, 20, 10}},      {"", {0, 0, 0, 10}}};
  for (const auto& [text, bounds] : cases) EXPECT_EQ(add(text, {50, 0}).textBounds(), bounds) << text;
}

TEST_F(TextFieldTest, TheBoxFollowsTheTextOrTheTextTheBox) {
  TextField& field = add("aa aa aa", {40, 12});
  // "aa aa" needs 50 of the 40 available, so each word takes a line: 3 * 10 = 30 high. With both
  // sides free, the eight characters stand on one line of 80.
  field.setAutoSize(AutoSize::Vertical);
  EXPECT_EQ(field.bounds(), (Rect{0, 0, 40, 30}));
  field.setAutoSize(AutoSize::Both);
  EXPECT_EQ(field.bounds(), (Rect{0, 0, 80, 10}));

  field.setAutoSize(AutoSize::None);
  field.setBoxSize(40, 100);
  field.setAutoScale(true);
  field.setText("aaaaaaaa");
  EXPECT_NEAR(field.textBounds().width, 39, 1) << "shrunk, not split";
  EXPECT_LT(field.textBounds().height, 6);
}

TEST_F(TextFieldTest, IsDrawnAlignedAndTinted) {
  // Size 20 doubles the square, which centred in the box spans 40 to 60 both ways.
  add("a", {100, 100}, {"squares", 20, 0x00FF00, Align::Center, VerticalAlign::Center});
  EXPECT_EQ(app.colorAt({41, 58}), 0x00FF00U);
  EXPECT_EQ(app.colorAt({38, 50}), kBlack);
}

TEST_F(TextFieldTest, ASystemFontWrapsAndDraws) {
  TextField& field = add("█ █ █ █ █ █", {100, 0}, {"Arial", 40, 0xFF0000});
  field.setAutoSize(AutoSize::Vertical);
  EXPECT_GT(field.height(), 80);
  EXPECT_LE(field.textBounds().width, 100);
  EXPECT_EQ(app.colorAt({12, 25}), 0xFF0000U);
}

TEST_F(TextFieldTest, ASystemFontLeavesColourGlyphsTheirColours) {
  // As the forms' fields draw: near-black.
  add("🐱", {200, 200}, {"Noto Sans", 80, 0x202020});
  const Bitmap shown = app.capture();
  int bright = 0;
  // The text colour has 0x20, or 32, in its red channel, so a tinted glyph could not pass the
  // limit of 150.
  for (int i = 0; i < shown.width() * shown.height(); ++i) {
    constexpr unsigned char kBright = 150;
    if (shown.rgba()[4 * std::size_t(i)] > kBright) ++bright;
  }
  EXPECT_GT(bright, 200) << "the cat is drawn near-black";
}

TEST_F(TextFieldTest, ABrokenFontIsRefused) {
  // The cut leaves the markup unfinished; the next page, 5 by 5, is too small for a glyph of 10 by
  // 10.
  EXPECT_THROW(BitmapFont(page, kSquares.substr(0, 90)), std::runtime_error);
  EXPECT_THROW(BitmapFont(page.region({0, 0, 5, 5}), kSquares), std::runtime_error);

  const auto withChar = [](std::string_view glyph, std::string_view size = "10") {
    return fmt::format(R"(<font><info size="{}"/><common lineHeight="10"/><chars>{}</chars></font>)", size,
                       glyph);
  };
  const std::vector<std::string> broken = {
      withChar(R"(<char id="97" width="nan" height="10"/>)"),
      withChar(R"(<char id="97" x="-2" width="5" height="10"/>)"),
      withChar(R"(<char id="97" width="-5" height="10"/>)"),
      withChar(R"(<char id="97" width="10" height="10" xadvance="inf"/>)"),
      withChar(R"(<char id="97" width="10" height="10"/>)", "inf"),
  };
  // The same frame with sound values is accepted, so the refusals above come from the one bad
  // value in each description.
  EXPECT_NO_THROW(BitmapFont(page, withChar(R"(<char id="97" width="10" height="10"/>)")));
  for (const std::string& description : broken) {
    EXPECT_THROW(BitmapFont(page, description), std::runtime_error) << description;
  }
}

}  // namespace
}  // namespace purr::test
