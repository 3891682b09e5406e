/*
 * Tests the asset builder from end to end: each test writes small sources, builds them, and
 * examines the files that come out. Pictures are decoded back to pixels and XML is queried by
 * XPath, so the checks concern results, not the builder's inner steps. The counts of built and
 * removed files show what a repeated build redoes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include <array>
#include <future>

#include "BuilderFixture.h"
#include "assetbuilder/AssetBuilder.h"
#include "assetbuilder/Bitmap.h"
#include "assetbuilder/Files.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;
using Colour = std::array<int, 4>;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};
constexpr const char* kAllRed = R"(<rect width="100%" height="100%" fill="red"/>)";
constexpr const char* kAllBlue = R"(<rect width="100%" height="100%" fill="blue"/>)";

std::string svg(int width, int height, const std::string& body, const std::string& rootAttributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>{}</svg>)", width,
                     height, rootAttributes, body);
}

// An absent attribute reads as 0, so a missing entry gives an empty rectangle rather than an
// error.
Rect rectOf(pugi::xml_node entry, const std::array<const char*, 4>& names = {"x", "y", "width", "height"}) {
  return {entry.attribute(names[0]).as_int(), entry.attribute(names[1]).as_int(),
          entry.attribute(names[2]).as_int(), entry.attribute(names[3]).as_int()};
}

struct DecodedPng {
  explicit DecodedPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) throw std::runtime_error(image.message);
    width = image.width;
    height = image.height;
    // Must be read before the next line overwrites the file's own format with the one wanted for
    // decoding. `PNG_IMAGE_SIZE` in turn depends on that new format.
    hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    bytes.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
  }

  [[nodiscard]] Colour at(int x, int y) const {
    // Four bytes a pixel, row after row: in a picture 2 wide, (1, 1) starts at byte (1 * 2 + 1) *
    // 4 = 12. `at` throws past the end of the data, but an `x` beyond the width lands in the next
    // row.
    const png_byte* pixel = &bytes.at((y * width + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  int width;
  int height;
  bool hasAlpha;
  std::vector<png_byte> bytes;
};

class AssetBuilderTest : public BuilderFixture {
 protected:
  // The node belongs to `_document`, which each call loads anew, so take what you need from a node
  // before the next call. A file that cannot be loaded, or a path that matches nothing, gives an
  // empty node.
  [[nodiscard]] pugi::xml_node find(const fs::path& file, const std::string& xpath) {
    _document.load_file(out(file).c_str());
    return _document.select_node(xpath.c_str()).node();
  }

 private:
  pugi::xml_document _document;
};

TEST_F(AssetBuilderTest, DrawsEachScaleRoundedUpWithStraightAlpha) {
  write("art/menu/solid.svg", svg(101, 30, kAllRed));
  write("promo/glass.svg", svg(8, 8, R"(<rect width="8" height="8" fill="red" opacity="0.4"/>)"));
  ASSERT_EQ(errorsOfBuild(), "");

  // 101 x 30 halves to 50.5 x 15 and quarters to 25.25 x 7.5; rounded up, that is 51 x 15 and 26 x
  // 8.
  for (const auto& [scale, width, height] : {std::array{1, 101, 30}, {2, 51, 15}, {4, 26, 8}}) {
    const DecodedPng solid(out(fmt::format("assets{}/menu/solid.png", scale)));
    EXPECT_EQ(std::pair(solid.width, solid.height), std::pair(width, height));
    EXPECT_FALSE(solid.hasAlpha) << "rounding up left a translucent edge";
  }
  const DecodedPng glass(out("promo/16/glass.png"));
  EXPECT_EQ(glass.width, 2);
  // An opacity of 0.4 gives an alpha of 0.4 * 255 = 102. Red stays at 255 because the alpha is
  // straight; premultiplied, it would be 102 as well.
  EXPECT_EQ(glass.at(1, 1), (Colour{255, 0, 0, 102}));
}

TEST_F(AssetBuilderTest, AtlasTrimsSharesAndExtrudesItsRegions) {
  const std::string spot = R"(<rect x="20" y="10" width="10" height="6" fill="blue"/>)";
  write("art/ui.atlas/spot.svg", svg(60, 40, spot));
  write("art/ui.atlas/twin.svg", svg(60, 40, spot));
  write("art/ui.atlas/whole.svg", svg(60, 40, spot, R"(data-trim="no")"));
  write("art/ui.atlas/solid.svg", svg(12, 12, kAllRed));
  write("art/ui.atlas/blank.svg", svg(12, 12, ""));
  ASSERT_EQ(errorsOfBuild(), "");
  const DecodedPng image(out("assets1/ui.png"));
  const auto region = [&](const char* name) {
    return find("assets1/ui.xml", fmt::format("/TextureAtlas/SubTexture[@name='{}']", name));
  };

  const Rect trimmed = rectOf(region("spot"));
  // The spot starts at (20, 10) and measures 10 x 6. With a margin of one pixel the region starts
  // at (19, 9) and measures 12 x 8, and the negative frame offset puts it back in place within 60
  // x 40.
  EXPECT_EQ(rectOf(region("spot"), {"frameX", "frameY", "frameWidth", "frameHeight"}),
            (Rect{-19, -9, 60, 40}));
  EXPECT_EQ(std::pair(trimmed.width, trimmed.height), std::pair(12, 8));
  // The margin is transparent, and the ink starts one pixel further in.
  EXPECT_EQ(image.at(trimmed.x, trimmed.y), Colour{});
  EXPECT_EQ(image.at(trimmed.x + 1, trimmed.y + 1), kBlue);
  // Two equal pictures share one place in the atlas under two names.
  EXPECT_EQ(rectOf(region("twin")), trimmed);
  EXPECT_EQ(rectOf(region("whole")).width, 60);
  EXPECT_EQ(region("blank").attribute("frameWidth").as_int(), 12);

  const Rect solid = rectOf(region("solid"));
  // The picture is red up to its edges, and these pixels lie just outside two opposite corners:
  // the edge colour is repeated outwards.
  EXPECT_EQ(image.at(solid.x - 1, solid.y - 1), kRed);
  EXPECT_EQ(image.at(solid.x + solid.width, solid.y + solid.height), kRed);
}

TEST_F(AssetBuilderTest, RedoesOnlyWhatChanged) {
  write("art/a.svg", svg(8, 8, kAllRed));
  write("art/ui.atlas/old.svg", svg(8, 8, kAllRed));
  // Three scales of one picture, plus an image and an XML file for the atlas at each scale: 3 + 6
  // = 9.
  EXPECT_EQ(build().built, 9U);
  const std::string firstBytes = readFile(out("assets1/ui.png"));

  write("art/a.svg", svg(8, 8, kAllRed));
  EXPECT_EQ(build().built, 0U) << "only the date changed";

  write("art/a.svg", svg(8, 8, kAllBlue));
  EXPECT_EQ(build().built, 3U);
  EXPECT_EQ(DecodedPng(out("assets2/a.png")).at(0, 0), kBlue);

  fs::rename(source("art/ui.atlas/old.svg"), source("art/ui.atlas/new.svg"));
  // The pixels are the same, but the region's name is not, so the atlas's six files are redone.
  EXPECT_EQ(build().built, 6U);

  fs::remove(out("assets4/a.png"));
  EXPECT_EQ(build().built, 1U);

  // Another argument redoes all nine files though no source has changed. The atlas image still
  // comes out byte for byte as at first, since renaming the region did not touch its pixels.
  EXPECT_EQ(build("2").built, 9U);
  EXPECT_EQ(readFile(out("assets1/ui.png")), firstBytes);

  fs::remove(source("art/a.svg"));
  EXPECT_EQ(build("2").removed, 3U);
  EXPECT_FALSE(fs::exists(out("assets1/a.png")));
}

TEST_F(AssetBuilderTest, TwoBuildersTakeTurns) {
  write("art/a.svg", svg(1000, 1000, kAllRed));
  auto other = std::async(std::launch::async, [this] { return build(); });
  const std::size_t builtHere = build().built;
  // Both builds write to the same place at once. Whichever comes first, the three scales of the
  // picture are built once between them, so only the sum is certain.
  EXPECT_EQ(builtHere + other.get().built, 3U);
}

TEST_F(AssetBuilderTest, NamesEveryFaultySourceEachTimeAndBuildsTheRest) {
  write("art/good.svg", svg(8, 8, kAllRed));
  write("art/ui.atlas/torn.svg", "<svg><g></svg>");
  write("art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  write("art/shadow.svg", svg(8, 8, "<filter><feDropShadow/></filter>"));
  // The fault here is the atlas's, which has no room for so wide a picture, so the error is
  // expected to name the atlas.
  write("art/full.atlas/wide.svg", svg(4096, 8, kAllRed));
  write("designed/form.svg", "");
  write("font/odd.json", "{}");

  const std::string errors = errorsOfBuild();
  for (const char* name : {"torn.svg", "sizeless.svg", "shadow.svg", "full.atlas", "form.svg", "odd.json"}) {
    EXPECT_NE(errors.find(name), std::string::npos) << name << " is not in:\n" << errors;
  }
  EXPECT_TRUE(fs::exists(out("assets1/good.png")));
  // A faulty source must not be remembered as done, or the second build would pass in silence.
  EXPECT_EQ(errorsOfBuild(), errors);
}

TEST_F(AssetBuilderTest, ReportsRequiredFilesAndRegionsThatAreMissing) {
  write("art/card/cat/bonus/planets.atlas/moon-09.svg", svg(8, 8, kAllRed));
  // The range keeps its leading zero and stands for 08, 09 and 10; of these only moon-09 has a
  // source.
  write("required.txt",
        "# a comment\n"
        "assets{1,2}/card/cat/bonus/planets.xml: moon-{08..10}\n"
        "assets4/card/cat/bonus/{win,fb,tv}/planets.atf\n");
  EXPECT_EQ(errorsOfBuild(),
            "required but not in assets1/card/cat/bonus/planets.xml: moon-08 moon-10\n"
            "required but not built: assets4/card/cat/bonus/tv/planets.atf");

  // A build removes outputs whose sources are gone, so a wrong source directory has to throw
  // before it empties the output.
  EXPECT_THROW((void)buildAssets(source("mistyped"), out(""), "1"), std::runtime_error);
  EXPECT_TRUE(fs::exists(out("assets1/card/cat/bonus/planets.xml")));
}

TEST_F(AssetBuilderTest, FontIsOutlinedKernedAndCentredInItsLine) {
  write("font/round.json", R"({"family": "Dosis", "weight": 800, "size": 128, "glyphSize": 118,
    "letterSpacing": 3, "wordSpacing": 5, "outlineWidth": 8, "outlineColor": "#0000FF",
    "characters": [[32, 32], [65, 86]]})");
  ASSERT_EQ(errorsOfBuild(), "");
  const fs::path map = "assets2/card/cat/font/round.fnt";

  // The font's size of 128 is halved in `assets2`, hence 64.
  EXPECT_TRUE(find(map, "/font[info/@face='round' and info/@size=64 and common/@lineHeight=64]"));
  EXPECT_TRUE(find(map, "//char[@id=32 and @xadvance>10]"));
  // 65 and 86 are A and V, whose slopes let them move closer together.
  EXPECT_TRUE(find(map, "//kerning[@first=65 and @second=86 and @amount<0]"));

  const pugi::xml_node letterI = find(map, "//char[@id=73]");
  const Rect place = rectOf(letterI);
  // The letter's middle must lie at half the line height of 64, give or take a pixel.
  EXPECT_NEAR(letterI.attribute("yoffset").as_double() + place.height / 2.0, 32, 1);
  const DecodedPng image(out("assets2/card/cat/font/round.png"));
  const int middle = place.y + place.height / 2;
  // From the left edge to the middle of the I, the row crosses the empty margin, the blue outline
  // and the white fill.
  EXPECT_EQ(image.at(place.x, middle), Colour{});
  EXPECT_EQ(image.at(place.x + 4, middle), kBlue);
  EXPECT_EQ(image.at(place.x + place.width / 2, middle), (Colour{255, 255, 255, 255}));
}

}  // namespace
}  // namespace purr::tools
