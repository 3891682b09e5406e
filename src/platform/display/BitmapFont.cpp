#include "platform/display/BitmapFont.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Context.h"
#include "platform/core/LineBreaker.h"
#include "platform/core/Unicode.h"
#include "platform/core/VisualOrder.h"
#include "platform/core/XmlNumber.h"
#include "platform/render/Painter.h"

namespace purr {
namespace {

struct InstalledFonts {
  std::map<std::string, std::shared_ptr<const BitmapFont>> byName;
};

// A text already laid out. It holds its own Texture values and scaled areas, so painting does not
// ask the font again, even after set has forgotten the runs.
struct GlyphBlock final : TextBlock {
  struct Placed {
    Texture texture;
    Texture colors;
    Rect area;
  };

  [[nodiscard]] Point size() const override { return extent; }
  [[nodiscard]] Rect ink() const override { return inked; }
  [[nodiscard]] bool splitsAWord() const override { return wordWasSplit; }
  void paint(Painter& painter, const Brush& brush, Color color) override {
    for (const Placed& glyph : glyphs) {
      painter.draw(brush, glyph.texture, glyph.area, color);
      if (glyph.colors) painter.draw(brush, glyph.colors, glyph.area);
    }
  }

  std::vector<Placed> glyphs;
  Point extent;
  Rect inked;
  bool wordWasSplit = false;
};

/// The first of the private-use planes; the stand-ins for runs are counted up from it.
constexpr char32_t kFirstStandIn = 0xF0000;
/// Runs drawn once are kept for the texts that are set again and again, as a shrinking one is, up to this
/// many.
constexpr std::size_t kMostRuns = 256;

/// Marks the key of a run drawn right to left, ahead of its characters.
constexpr char32_t kRightToLeftKey = 1;
constexpr char32_t kLeftToRightKey = 0;

}  // namespace

struct BitmapFont::Paragraph {
  std::u32string_view text;
  VisualOrder order;
  /// Of each character, whether the sheet lacks it or another character of what a reader sees as one; empty
  /// when the sheet holds all.
  std::vector<bool> lacking;
  /// Of each place, whether a run that the sheet lacks must end there: where a line may break, so that it
  /// can, and where the direction changes.
  std::vector<bool> endsRun;
};

BitmapFont::BitmapFont(const Texture& page, std::string_view description) {
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(description.data(), description.size()); !parsed) {
    throw std::runtime_error(parsed.description());
  }
  const pugi::xml_node font = document.child("font");
  _size = finiteAttribute(font.child("info"), "size");
  _lineHeight = finiteAttribute(font.child("common"), "lineHeight");

  for (const pugi::xml_node node : font.child("chars").children("char")) {
    const auto number = [&node](const char* name) { return finiteAttribute(node, name); };
    const Rect area{number("x"), number("y"), number("width"), number("height")};
    if (!area.liesWithin({0, 0, page.width(), page.height()}))
      throw std::runtime_error("a glyph lies outside the font's picture");
    // An id that is given twice keeps the last glyph. The empty second field is colors, which only
    // drawn runs fill.
    _glyphs[node.attribute("id").as_uint()] = {
        page.region(area), {}, {number("xoffset"), number("yoffset")}, number("xadvance")};
  }
  for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
    _kerning[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
        finiteAttribute(node, "amount");
  }
  // Missing elements and attributes read as 0, so XML of another kind is refused here too. The
  // size must be above 0 because set divides by it.
  if (!(_size > 0 && _lineHeight > 0) || _glyphs.empty()) throw std::runtime_error("not a bitmap font");
  if (const pugi::xml_node fallback = font.child("fallback")) {
    _fallback.emplace(fallback, finiteAttribute(font.child("common"), "base"));
  }
}

void BitmapFont::install(const std::string& name, std::shared_ptr<const BitmapFont> font) {
  appState<InstalledFonts>().byName[name] = std::move(font);
}

std::shared_ptr<const BitmapFont> BitmapFont::find(const std::string& name) {
  const auto& fonts = appState<InstalledFonts>().byName;
  const auto found = fonts.find(name);
  return found == fonts.end() ? nullptr : found->second;
}

// Looks in the sheet first, then among the drawn runs, then for the sheet's question mark, and at
// last gives an empty glyph with an advance of 0. A reference to a drawn run holds until set
// clears _runs.
const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
  static const Glyph kNothing;
  if (const auto found = _glyphs.find(character); found != _glyphs.end()) return found->second;
  if (const auto run = _runs.find(character); run != _runs.end()) return run->second;
  const auto mark = _glyphs.find(U'?');
  return mark == _glyphs.end() ? kNothing : mark->second;
}

BitmapFont::Paragraph BitmapFont::paragraphOf(std::u32string_view text) const {
  Paragraph paragraph{text, VisualOrder(text), {}, {}};
  const auto lacks = [this](char32_t character) { return !_glyphs.contains(character); };
  // An empty lacking tells glyphsOf to copy the text as it is. Without a fallback the missing
  // characters pass through too, and glyph turns them into question marks.
  if (!_fallback || std::none_of(text.begin(), text.end(), lacks)) return paragraph;

  paragraph.lacking.resize(text.size());
  std::size_t start = 0;
  // One missing character marks its whole cluster, so that a letter and its accent are not drawn
  // by different fonts. With clusters ending at 1 and 3 and only character 2 missing, lacking
  // becomes false, true, true.
  for (const std::size_t end : LineBreaker::clusterEnds(text)) {
    const bool lacking = std::any_of(text.begin() + start, text.begin() + end, lacks);
    std::fill(paragraph.lacking.begin() + start, paragraph.lacking.begin() + end, lacking);
    start = end;
  }
  // Places lie between characters, so there is one more of them than characters, the end included.
  paragraph.endsRun.resize(text.size() + 1);
  for (const auto& opportunity : LineBreaker::opportunities(text)) paragraph.endsRun[opportunity.at] = true;
  // A run is drawn with a single direction flag, so it must not reach across a change of
  // direction.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (paragraph.order.rightToLeftAt(i) != paragraph.order.rightToLeftAt(i - 1)) paragraph.endsRun[i] = true;
  }
  return paragraph;
}

std::u32string BitmapFont::glyphsOf(const Paragraph& paragraph, std::size_t from, std::size_t to) const {
  const std::u32string_view text = paragraph.text;
  if (paragraph.lacking.empty()) return std::u32string(text.substr(from, to - from));
  std::u32string glyphs;
  for (std::size_t start = from; start < to;) {
    if (!paragraph.lacking[start]) {
      glyphs += text[start++];
      continue;
    }
    std::size_t end = start + 1;
    while (end < to && paragraph.lacking[end] && !paragraph.endsRun[end]) ++end;
    glyphs += standInFor(text.substr(start, end - start), paragraph.order.rightToLeftAt(start));
    start = end;
  }
  return glyphs;
}

std::u32string BitmapFont::lineOf(const Paragraph& paragraph, std::size_t from, std::size_t to) const {
  std::u32string line;
  for (const VisualOrder::Run& run : paragraph.order.runs(from, to)) {
    std::u32string glyphs = glyphsOf(paragraph, run.start, run.start + run.length);
    if (run.rightToLeft) {
      std::reverse(glyphs.begin(), glyphs.end());
      for (char32_t& glyph : glyphs) {
        // A bracket is swapped only for one that the sheet holds; otherwise it keeps its shape
        // instead of becoming a question mark.
        if (const char32_t mirror = VisualOrder::mirrored(glyph); _glyphs.contains(mirror)) glyph = mirror;
      }
    }
    line += glyphs;
  }
  return line;
}

// Gives the character that stands for a run, drawing the run on the first request only. Numbers
// come from the size of _standIns: with two runs known, the next is 0xF0002. Entries must
// therefore not be erased singly, or a number would be given twice; set clears both maps together.
// Needs _fallback, which holds because paragraphOf marks nothing as lacking without it.
char32_t BitmapFont::standInFor(std::u32string_view run, bool rightToLeft) const {
  // The direction is part of the key, so the same characters drawn the other way get a picture of
  // their own.
  std::u32string key(1, rightToLeft ? kRightToLeftKey : kLeftToRightKey);
  key += run;
  if (const auto known = _standIns.find(key); known != _standIns.end()) return known->second;
  const auto standIn = static_cast<char32_t>(kFirstStandIn + _standIns.size());
  const FallbackGlyphs::Piece piece = _fallback->draw(run, rightToLeft);
  _runs[standIn] = {piece.texture, piece.colors, piece.offset, piece.advance};
  _standIns.emplace(std::move(key), standIn);
  return standIn;
}

// Adds the kerning with the next glyph; the last of a line has none. For two glyphs with advances
// 10 and 9 and a kerning of -2, widthOf adds 8 and 9 to 17.
double BitmapFont::advance(std::u32string_view line, std::size_t index) const {
  const auto pair = index + 1 < line.size() ? _kerning.find({line[index], line[index + 1]}) : _kerning.end();
  return glyph(line[index]).advance + (pair == _kerning.end() ? 0 : pair->second);
}

double BitmapFont::widthOf(std::u32string_view line) const {
  double width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += advance(line, i);
  return width;
}

std::unique_ptr<TextBlock> BitmapFont::set(std::string_view text, const TextFormat& format,
                                           double wrapWidth) const {
  // A text's stand-ins must last until it is set, so the runs are forgotten only between texts.
  if (_standIns.size() >= kMostRuns) {
    _standIns.clear();
    _runs.clear();
  }
  // From the font's units to the text's: size 24 from a font of size 48 gives 0.5, and a wrap
  // width of 100 is then 200 font units.
  const double scale = format.size / _size;
  // A letter typed with a separate accent is found in the sheet, or drawn with it as one run.
  const std::u32string characters = decodeUtf8(toComposedForm(text));

  // Each paragraph has its own direction, so lines are broken and ordered within it.
  std::vector<std::u32string> lines;
  bool splitsAWord = false;
  const bool wraps = std::isfinite(wrapWidth);
  // With <= an empty text still gets one pass, and a closing line feed one more: "a" and a line
  // feed give passes from 0 and from 2, the second with an empty paragraph.
  for (std::size_t start = 0; start <= characters.size();) {
    const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
    // Cut from a view, since the paragraph keeps pointing at its text; a substr of the string
    // itself would be a temporary.
    const Paragraph paragraph = paragraphOf(std::u32string_view(characters).substr(start, end - start));
    if (wraps) {
      const LineBreaker::Lines broken = LineBreaker::fit(
          paragraph.text, wrapWidth / scale,
          [&](std::size_t from, std::size_t to) { return widthOf(glyphsOf(paragraph, from, to)); });
      for (const LineBreaker::Line& line : broken.lines)
        lines.push_back(lineOf(paragraph, line.start, line.end));
      splitsAWord = splitsAWord || broken.splitsAWord;
    } else {
      lines.push_back(lineOf(paragraph, 0, paragraph.text.size()));
    }
    start = end + 1;
  }

  double widest = 0;
  // Measured again on the ordered lines, because kerning depends on which glyphs have become
  // neighbours.
  for (const auto& line : lines) widest = std::max(widest, widthOf(line));
  auto block = std::make_unique<GlyphBlock>();
  Point pen;
  for (const auto& line : lines) {
    // Centred within the widest line, not the wrap width: a line of 60 under a widest of 100
    // starts at 20.
    pen.x = format.align == Align::Center ? (widest - widthOf(line)) / 2 : 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& shape = glyph(line[i]);
      const Point corner = (pen + shape.offset) * scale;
      const Rect area{corner.x, corner.y, shape.texture.width() * scale, shape.texture.height() * scale};
      // Glyphs without an area, such as a space may be, do not stretch the ink.
      if (!area.empty()) block->inked = block->inked.empty() ? area : block->inked.united(area);
      block->glyphs.push_back({shape.texture, shape.colors, area});
      pen.x += advance(line, i);
    }
    pen.y += _lineHeight;
  }
  // pen.y has moved on after the last line too, so the height counts a full line height for each
  // line.
  block->extent = Point{widest, pen.y} * scale;
  block->wordWasSplit = splitsAWord;
  return block;
}

}  // namespace purr
