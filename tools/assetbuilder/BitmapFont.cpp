/*
 * Draws the characters of a font recipe as white glyphs with a coloured outline, packs them and
 * writes the map that goes with the sheet. Style reads the recipe and scales its lengths, Typeface
 * measures in ems, and multiplying by `em` turns those measures into pixels. build() draws all
 * glyphs first, then describes them in the same order, so that glyph and place match by position.
 * Failures leave through buildBitmapFont with the recipe's name on them.
 */
#include "assetbuilder/BitmapFont.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

#include "assetbuilder/Files.h"
#include "assetbuilder/Packing.h"
#include "assetbuilder/SourceError.h"
#include "assetbuilder/Typeface.h"

namespace purr::tools {
namespace {

/// Clear pixels round a glyph, inside its rectangle and again outside, so that mip-maps do not bleed.
constexpr int kMargin = 2;
/// Kerning below this many ems cannot be seen and would only lengthen the file.
constexpr double kLeastKerning = 0.012;

/// A recipe with its lengths in pixels of one scale.
struct Style {
  // Recipe lengths are in pixels of scale 1 and are divided by the scale: a size of 60 becomes 30
  // at scale 2 and 15 at scale 4. Missing entries throw, except for the two read with value(),
  // which default to empty.
  Style(const nlohmann::json& recipe, int scale)
      : family(recipe.at("family")),
        weight(recipe.at("weight")),
        size(recipe.at("size").get<double>() / scale),
        em(recipe.at("glyphSize").get<double>() / scale),
        letterSpacing(recipe.at("letterSpacing").get<double>() / scale),
        wordSpacing(recipe.at("wordSpacing").get<double>() / scale),
        outlineWidth(recipe.at("outlineWidth").get<double>() / scale),
        standIns(recipe.value("standIns", nlohmann::json::object())),
        fallbackFamilies(recipe.value("fallbackFamilies", std::vector<std::string>{})) {
    if (!pango_color_parse(&outlineColor, recipe.at("outlineColor").get<std::string>().c_str())) {
      throw std::runtime_error("outlineColor is not a colour");
    }
    for (const auto& range : recipe.at("characters")) {
      // Both ends of a range belong to it: [65, 67] gives A, B and C.
      for (char32_t code = range.at(0).get<unsigned>(); code <= range.at(1).get<unsigned>(); ++code)
        characters += code;
    }
  }

  std::string family;
  int weight;
  // The height of a line. The glyphs are drawn at `em`, which is set separately.
  double size;
  double em;
  double letterSpacing;
  double wordSpacing;
  double outlineWidth;
  // From a character to the one whose shape it borrows.
  std::map<std::string, std::string> standIns;
  /// Installed faces that draw, in this font's look, the characters of players' names that it lacks.
  std::vector<std::string> fallbackFamilies;
  PangoColor outlineColor{};
  // In the order of the recipe's ranges, which is also the order of the glyphs and of their places
  // in the packing.
  std::u32string characters;
};

void setLength(pugi::xml_node node, const char* name, double pixels) {
  // Four significant digits, not four decimals: 12.3456 is written as 12.35.
  node.append_attribute(name) = fmt::format("{:.4g}", pixels).c_str();
}

/// The whole pixels that the outlined glyph covers, from the pen on the baseline.
Rect boxOf(Typeface& typeface, char32_t character, const Style& style) {
  const Typeface::Box ink = typeface.ink(character);
  // A character without ink, such as a space, gets one clear pixel, so that it has a place in the
  // sheet like the others.
  if (ink.left == ink.right) return {0, 0, 1, 1};
  const double reach = style.outlineWidth + kMargin;
  // Rounds outwards, so no part of the outline is cut. With an em of 42, an outline of 3 and ink
  // from 0.125 to 0.625, the reach is 5: the left edge is floor(0.25) = 0, the right edge
  // ceil(31.25) = 32, and the box is 32 wide.
  const int left = static_cast<int>(std::floor(ink.left * style.em - reach));
  const int top = static_cast<int>(std::floor(ink.top * style.em - reach));
  return {left, top, static_cast<int>(std::ceil(ink.right * style.em + reach)) - left,
          static_cast<int>(std::ceil(ink.bottom * style.em + reach)) - top};
}

Bitmap drawGlyph(Typeface& typeface, char32_t character, const Style& style) {
  // Checked before drawing, so that a gap in the face stops the build and does not end up in the
  // sheet.
  if (!typeface.has(character)) {
    throw std::runtime_error(fmt::format("{} lacks character {}", style.family, unsigned{character}));
  }
  const Rect box = boxOf(typeface, character, style);
  Bitmap glyph(box.width, box.height);
  glyph.draw([&](cairo_t* cairo) {
    constexpr double kFull = 65535;
    const PangoColor& color = style.outlineColor;
    // Moves the pen so that the corner of the box falls on the bitmap's (0, 0). The box usually
    // starts left of the pen and above the baseline, at negative coordinates.
    cairo_translate(cairo, -box.x, -box.y);
    typeface.trace(cairo, character, style.em);
    cairo_set_source_rgb(cairo, color.red / kFull, color.green / kFull, color.blue / kFull);
    // Round joins keep the outline within its width of the ink. Mitred corners could stick out
    // past the box.
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cairo, 2 * style.outlineWidth);  // the fill hides the inner half
    // Keeps the path for the fill. The outline has to come first, as the fill then covers the half
    // that runs into the letter.
    cairo_stroke_preserve(cairo);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_fill(cairo);
  });
  return glyph;
}

void describeGlyphs(pugi::xml_node font, Typeface& typeface, const Style& style, const Packing& packing) {
  // Screens stack and centre texts by their line, so capitals and digits stand in its middle.
  const double base = std::round((style.size - typeface.ink(U'H').top * style.em) / 2);
  pugi::xml_node common = font.append_child("common");
  setLength(common, "lineHeight", style.size);
  setLength(common, "base", base);

  pugi::xml_node glyphs = font.append_child("chars");
  for (std::size_t index = 0; const char32_t character : style.characters) {
    // Must give the same box as it did in drawGlyph, since the offsets below are only right for
    // the glyph that was drawn from it.
    const Rect box = boxOf(typeface, character, style);
    const double spacing = style.letterSpacing + (g_unichar_isspace(character) ? style.wordSpacing : 0);
    pugi::xml_node entry = glyphs.append_child("char");
    entry.append_attribute("id") = unsigned{character};
    describePlace(entry, packing.places[index++]);
    // Half of the letter spacing goes before the glyph, and the advance below carries all of it,
    // which leaves the other half after the glyph.
    setLength(entry, "xoffset", box.x + style.letterSpacing / 2);
    // The box counts from the baseline and the map from the top of the line; adding the base
    // converts one to the other.
    setLength(entry, "yoffset", box.y + base);
    setLength(entry, "xadvance", typeface.advance({&character, 1}) * style.em + spacing);
  }
}

/// What a game needs to draw a character that the sheet lacks as the sheet would have drawn it.
void describeFallback(pugi::xml_node font, const Style& style) {
  constexpr unsigned kFull = 65535;
  constexpr unsigned kByte = 255;
  // Rounds a 16-bit channel to the nearest byte: 65535 gives 255, and 32768 gives 128, where plain
  // division would give 127.
  const auto byte = [](guint16 channel) { return (channel * kByte + kFull / 2) / kFull; };
  // The sheet's own face comes first, then the fallbacks in the recipe's order.
  std::string families = style.family;
  for (const std::string& family : style.fallbackFamilies) families += "," + family;
  pugi::xml_node fallback = font.append_child("fallback");
  fallback.append_attribute("families") = families.c_str();
  fallback.append_attribute("weight") = style.weight;
  setLength(fallback, "em", style.em);
  setLength(fallback, "outline", style.outlineWidth);
  const PangoColor& color = style.outlineColor;
  fallback.append_attribute("outlineColor") =
      fmt::format("{:02X}{:02X}{:02X}", byte(color.red), byte(color.green), byte(color.blue)).c_str();
}

void describeKerning(pugi::xml_node font, Typeface& typeface, const Style& style) {
  // Measured once per character, because the loops below go through every ordered pair, n times n
  // of them.
  std::map<char32_t, double> advances;
  for (const char32_t character : style.characters) advances[character] = typeface.advance({&character, 1});

  pugi::xml_node kernings = font.append_child("kernings");
  for (const auto& [first, firstAdvance] : advances) {
    for (const auto& [second, secondAdvance] : advances) {
      // What the pair's width differs by from its two letters set apart. If A and V are 0.7 em
      // each and "AV" is 1.32, the kerning is -0.08 em, or -4 pixels at an em of 50.
      const double kerning = typeface.advance(std::u32string{first, second}) - firstAdvance - secondAdvance;
      // Compared in ems, before scaling, so that all scales of a font keep the same pairs.
      if (std::abs(kerning) < kLeastKerning) continue;
      pugi::xml_node entry = kernings.append_child("kerning");
      entry.append_attribute("first") = unsigned{first};
      entry.append_attribute("second") = unsigned{second};
      setLength(entry, "amount", kerning * style.em);
    }
  }
}

Sheet build(const std::filesystem::path& recipeFile, int scale) {
  const Style style(nlohmann::json::parse(readFile(recipeFile)), scale);
  Typeface typeface(style.family, style.weight);
  for (const auto& [character, standIn] : style.standIns) {
    // Has to happen before the first glyph is drawn or measured, or drawing and map would
    // disagree. Only the first character of each string counts.
    typeface.substitute(g_utf8_get_char(character.c_str()), g_utf8_get_char(standIn.c_str()));
  }

  std::vector<Bitmap> glyphs;
  for (const char32_t character : style.characters) glyphs.push_back(drawGlyph(typeface, character, style));
  // Gets the glyphs in the order of `style.characters`, on which describeGlyphs relies when it
  // walks through the places.
  const Packing packing = pack(glyphs, {.gutter = kMargin, .powerOfTwo = true}, recipeFile);

  pugi::xml_document map;
  pugi::xml_node font = map.append_child("font");
  pugi::xml_node info = font.append_child("info");
  // The game knows the font by the recipe's file name, not by the typeface it was drawn with.
  info.append_attribute("face") = recipeFile.stem().c_str();
  setLength(info, "size", style.size);
  describeGlyphs(font, typeface, style, packing);
  describeKerning(font, typeface, style);
  describeFallback(font, style);
  return {packing.sheet, map};
}

}  // namespace

Sheet buildBitmapFont(const std::filesystem::path& recipeFile, int scale) {
  try {
    return build(recipeFile, scale);
  } catch (const SourceError&) {
    // Already names its file and passes unchanged. This handler must stay ahead of the general
    // one, which would put the recipe's name on it a second time.
    throw;
  } catch (const std::exception& error) {
    // Errors from the JSON parser, Cairo or the checks above do not say which recipe was at fault,
    // so its path is added here.
    throw SourceError(recipeFile, error.what());
  }
}

}  // namespace purr::tools
