#include "platform/display/BitmapFont.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "platform/core/Context.h"
#include "platform/core/Unicode.h"
#include "platform/core/XmlNumber.h"
#include "platform/render/Painter.h"

namespace purr {
namespace {

struct InstalledFonts {
  std::map<std::string, std::shared_ptr<const BitmapFont>> byName;
};

struct GlyphBlock final : TextBlock {
  [[nodiscard]] Point size() const override { return extent; }
  [[nodiscard]] bool splitsAWord() const override { return wordWasSplit; }
  void paint(Painter& painter, const Brush& brush, Color color) override {
    for (const auto& [texture, area] : glyphs) painter.draw(brush, texture, area, color);
  }

  std::vector<std::pair<Texture, Rect>> glyphs;
  Point extent;
  bool wordWasSplit = false;
};

/// The first of the private-use planes; the stand-ins for runs are counted up from it.
constexpr char32_t kFirstStandIn = 0xF0000;
/// Runs drawn once are kept for the texts that are set again and again, as a shrinking one is, up to this
/// many.
constexpr std::size_t kMostRuns = 256;

/// Blanks at the end of a wrapped line would push it off centre.
std::u32string_view trimEnd(std::u32string_view line) {
  return line.substr(0, line.find_last_not_of(U' ') + 1);
}

}  // namespace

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
    _glyphs[node.attribute("id").as_uint()] = {
        page.region(area), {number("xoffset"), number("yoffset")}, number("xadvance")};
  }
  for (const pugi::xml_node node : font.child("kernings").children("kerning")) {
    _kerning[{node.attribute("first").as_uint(), node.attribute("second").as_uint()}] =
        finiteAttribute(node, "amount");
  }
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

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
  static const Glyph kNothing;
  if (const auto found = _glyphs.find(character); found != _glyphs.end()) return found->second;
  if (const auto run = _runs.find(character); run != _runs.end()) return run->second;
  const auto mark = _glyphs.find(U'?');
  return mark == _glyphs.end() ? kNothing : mark->second;
}

std::u32string BitmapFont::withFallbackRuns(std::u32string_view text) const {
  if (!_fallback) return std::u32string(text);
  // A text's stand-ins must last until it is set, so the runs are forgotten only between texts.
  if (_standIns.size() >= kMostRuns) {
    _standIns.clear();
    _runs.clear();
  }
  const auto lacks = [this](char32_t character) {
    return character != U'\n' && !_glyphs.contains(character);
  };
  std::u32string replaced;
  for (std::size_t start = 0; start < text.size();) {
    if (!lacks(text[start])) {
      replaced += text[start++];
      continue;
    }
    // Blanks between lacking characters stay in the run, so that a script is shaped and ordered as a whole.
    std::size_t end = start + 1;
    for (std::size_t next = end; next < text.size() && (lacks(text[next]) || text[next] == U' '); ++next) {
      if (lacks(text[next])) end = next + 1;
    }
    replaced += standInFor(text.substr(start, end - start));
    start = end;
  }
  return replaced;
}

char32_t BitmapFont::standInFor(std::u32string_view run) const {
  if (const auto known = _standIns.find(run); known != _standIns.end()) return known->second;
  const auto standIn = static_cast<char32_t>(kFirstStandIn + _standIns.size());
  const FallbackGlyphs::Piece piece = _fallback->draw(run);
  _runs[standIn] = {piece.texture, piece.offset, piece.advance};
  _standIns.emplace(run, standIn);
  return standIn;
}

double BitmapFont::advance(std::u32string_view line, std::size_t index) const {
  const auto pair = index + 1 < line.size() ? _kerning.find({line[index], line[index + 1]}) : _kerning.end();
  return glyph(line[index]).advance + (pair == _kerning.end() ? 0 : pair->second);
}

double BitmapFont::widthOf(std::u32string_view line) const {
  double width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += advance(line, i);
  return width;
}

std::size_t BitmapFont::fittingLength(std::u32string_view text, double width) const {
  double pen = 0;
  std::size_t length = 0;
  for (; length < text.size() && text[length] != U'\n'; ++length) {
    if (length > 0 && text[length] != U' ' && pen + glyph(text[length]).advance > width) break;
    pen += advance(text, length);
  }
  return length;
}

BitmapFont::Lines BitmapFont::breakLines(std::u32string_view text, double width) const {
  Lines broken;
  while (true) {
    std::size_t length = fittingLength(text, width);
    if (length == text.size() || text[length] == U'\n') {
      broken.lines.push_back(text.substr(0, length));
      if (length == text.size()) return broken;
      text.remove_prefix(length + 1);
      continue;
    }
    const std::size_t blank = text.rfind(U' ', length);
    if (blank == std::u32string_view::npos) {
      broken.splitsAWord = true;
    } else {
      length = blank + 1;
    }
    broken.lines.push_back(trimEnd(text.substr(0, length)));
    text.remove_prefix(length);
  }
}

std::unique_ptr<TextBlock> BitmapFont::set(std::string_view text, const TextFormat& format,
                                           double wrapWidth) const {
  const double scale = format.size / _size;
  // A letter typed with a separate accent is found in the sheet, or drawn with it as one run.
  const std::u32string characters = withFallbackRuns(decodeUtf8(toComposedForm(text)));
  const Lines broken = breakLines(characters, wrapWidth / scale);
  double widest = 0;
  for (const auto line : broken.lines) widest = std::max(widest, widthOf(line));

  auto block = std::make_unique<GlyphBlock>();
  Point pen;
  for (const auto line : broken.lines) {
    pen.x = format.align == Align::Center ? (widest - widthOf(line)) / 2 : 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& shape = glyph(line[i]);
      const Point corner = (pen + shape.offset) * scale;
      block->glyphs.emplace_back(shape.texture, Rect{corner.x, corner.y, shape.texture.width() * scale,
                                                     shape.texture.height() * scale});
      pen.x += advance(line, i);
    }
    pen.y += _lineHeight;
  }
  block->extent = Point{widest, pen.y} * scale;
  block->wordWasSplit = broken.splitsAWord;
  return block;
}

}  // namespace purr
