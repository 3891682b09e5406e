#include <gmock/gmock.h>

#include <cstring>

#include "TestPaths.h"
#include "platform/core/Unicode.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/storage/PrivateFiles.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;

/// Names in the scripts that the forms take, from Latin with accents to scripts that no game font holds.
const std::vector<std::string> kNames = {"Котофей Иванович", "Αλέξανδρος", "Łukasz Żółć", "Nguyễn Thị Ánh",
                                         "Ğülşen",           "李小龍",     "محمد",        "Tom 🐱"};

/// Each character of UTF-8 text on its own.
std::vector<std::string> charactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    if (startsACharacter(byte)) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
  return a.width() == b.width() && a.height() == b.height() &&
         std::memcmp(a.rgba(), b.rgba(), std::size_t{4} * a.width() * a.height()) == 0;
}

/// The game's own font as built for one scale.
class BitmapFontTest : public testing::TestWithParam<const char*> {
 protected:
  BitmapFontTest() { installFont(); }

  /// A new font, which has drawn no runs yet.
  static void installFont() {
    const fs::path folder = fs::path(kAssetDir) / GetParam() / "card/cat/font";
    const auto page = Texture::fromBitmap(Bitmap::decode(readPrivateFile(folder / "huggable.png").value()));
    BitmapFont::install("huggable",
                        std::make_shared<BitmapFont>(page, readPrivateFile(folder / "huggable.fnt").value()));
  }

  /// The window, showing only `text` in the font at 96 pixels.
  Bitmap picture(const std::string& text) {
    field.setText(text);
    return app.capture();
  }

  TestApp app{{.width = 240, .height = 120}};
  TextField& field = []() -> TextField& {
    auto& made =
        gpuStage().add<TextField>(0, 0, "", TextFormat{.font = "huggable", .size = 96, .color = kWhite});
    made.setAutoSize(AutoSize::Both);
    return made;
  }();
};

TEST_P(BitmapFontTest, NoCharacterOfANameIsDrawnAsTheMissingMarkOrAsNothing) {
  const Bitmap mark = picture("?");
  const Bitmap nothing = picture("");
  for (const std::string& name : kNames) {
    for (const std::string& character : charactersOf(name)) {
      if (character == " ") continue;
      const Bitmap shown = picture(character);
      EXPECT_FALSE(samePixels(shown, mark)) << name << ": " << character << " is drawn as \"?\"";
      EXPECT_FALSE(samePixels(shown, nothing)) << name << ": " << character << " is not drawn";
    }
  }
  EXPECT_FALSE(app.logged("No installed font draws"));
}

TEST_P(BitmapFontTest, ALetterWithASeparateAccentIsDrawnAsTheLetterWithItsAccent) {
  // The sheet's é, and a Cyrillic letter that it lacks.
  for (const auto& [apart, composed] : {std::pair{"e\u0301", "\u00E9"}, std::pair{"\u0418\u0306", "\u0419"}})
    EXPECT_TRUE(samePixels(picture(apart), picture(composed))) << composed;
}

/// The white fill of a glyph: how many pixels it covers, and how many rows.
struct Fill {
  int pixels = 0;
  int rows = 0;
};

Fill fillOf(const Bitmap& picture) {
  constexpr unsigned char kBright = 200;
  Fill fill;
  int top = picture.height();
  int bottom = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const unsigned char* pixel = picture.rgba() + 4 * (std::size_t(y) * picture.width() + x);
      if (pixel[0] < kBright || pixel[1] < kBright || pixel[2] < kBright) continue;
      ++fill.pixels;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  fill.rows = bottom - top + 1;
  return fill;
}

TEST_P(BitmapFontTest, LettersFromAnotherFaceHaveTheWeightAndHeightOfTheGameFont) {
  const auto fill = [&](const std::string& text) { return fillOf(picture(text)); };
  // Each pair looks alike: the first from the sheet, the second from a face of another script.
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"H", "Н"}, {"H", "Η"}, {"x", "х"}, {"o", "ο"}, {"T", "Т"}};
  for (const auto& [own, other] : pairs) {
    const Fill expected = fill(own);
    const Fill shown = fill(other);
    EXPECT_NEAR(shown.pixels, expected.pixels, 0.15 * expected.pixels) << other << " beside " << own;
    EXPECT_NEAR(shown.rows, expected.rows, 0.08 * expected.rows) << other << " beside " << own;
  }
}

TEST_P(BitmapFontTest, ANameKeepsItsRunsWhenTheFontForgetsTheRunsOfEarlierTexts) {
  // Two runs the sheet lacks, one on each side of a character it has.
  const std::string name = "Жx Щ";
  const Bitmap fresh = picture(name);

  installFont();
  const BitmapFont& font = *BitmapFont::find("huggable");
  // As many other runs as leave room for one more before the font forgets them all.
  constexpr char32_t kFirstIdeograph = 0x4E00;
  constexpr char32_t kRunsKept = 256;
  for (char32_t other = kFirstIdeograph; other < kFirstIdeograph + kRunsKept - 1; ++other)
    (void)font.set(encodeUtf8({&other, 1}), TextFormat{.font = "huggable", .size = 48}, 1000);
  field.setText("");
  EXPECT_TRUE(samePixels(picture(name), fresh)) << "a run of the name is drawn as \"?\"";
}

/// The first column from the left after which the picture shows nothing but black.
int inkedColumns(const Bitmap& picture) {
  int columns = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = columns; x < picture.width(); ++x) {
      const unsigned char* pixel = picture.rgba() + 4 * (std::size_t(y) * picture.width() + x);
      if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0) columns = x + 1;
    }
  }
  return columns;
}

bool sameColumns(const Bitmap& a, const Bitmap& b, int columns) {
  for (int y = 0; y < a.height(); ++y) {
    const std::size_t row = 4 * std::size_t(y) * a.width();
    if (std::memcmp(a.rgba() + row, b.rgba() + row, std::size_t{4} * columns) != 0) return false;
  }
  return true;
}

TEST_P(BitmapFontTest, ALineOfMixedDirectionsReadsAsWritten) {
  // Each line, and what a reader finds at its left end: a right-to-left line starts at the right.
  const std::vector<std::pair<std::string, std::string>> cases = {{"דוד 7 כהן", "כהן"},
                                                                  {"محمد 2024 علي", "علي"},
                                                                  {"علي sam", "sam"},
                                                                  {"דוד (7)", "(7)"},
                                                                  {"sam علي", "sam"}};
  for (const auto& [line, left] : cases) {
    const Bitmap alone = picture(left);
    EXPECT_TRUE(sameColumns(picture(line), alone, inkedColumns(alone))) << line;
  }
}

TEST_P(BitmapFontTest, APointLandsOnItsLetterAsTheScriptsOwnFacePlacesIt) {
  // A face that is not the script's own sets the shin's dot beside the letter.
  for (const auto& [letter, pointed] : {std::pair{"ש", "שׁ"}, std::pair{"ש", "שׂ"}, std::pair{"ד", "דּ"}})
    EXPECT_EQ(inkedColumns(picture(pointed)), inkedColumns(picture(letter))) << pointed;
}

TEST_P(BitmapFontTest, AColourGlyphKeepsItsColoursInTintedText) {
  TextFormat tinted = field.format();
  tinted.color = 0x00FF00;
  field.setFormat(tinted);
  const Bitmap shown = picture("m🐱");
  int red = 0;
  int green = 0;
  for (int i = 0; i < shown.width() * shown.height(); ++i) {
    constexpr unsigned char kBright = 150;
    const unsigned char* pixel = shown.rgba() + 4 * std::size_t(i);
    if (pixel[0] > kBright) ++red;
    if (pixel[0] == 0 && pixel[1] == 0xFF && pixel[2] == 0) ++green;
  }
  const int some = shown.width() * shown.height() / 100;
  EXPECT_GT(red, some) << "the cat is tinted green";
  EXPECT_GT(green, some) << "the m is not green";
}

TEST_P(BitmapFontTest, ABlankBetweenEmojiIsAsWideAsABlankBetweenLetters) {
  const auto width = [this](const std::string& text) {
    field.setText(text);
    return field.width();
  };
  EXPECT_NEAR(width("🐱 🐶") - width("🐱🐶"), width("m m") - width("mm"), 1) << "a blank as wide as an emoji";
}

INSTANTIATE_TEST_SUITE_P(EachScale, BitmapFontTest, testing::Values("assets1", "assets2", "assets4"));

}  // namespace
}  // namespace purr::test
