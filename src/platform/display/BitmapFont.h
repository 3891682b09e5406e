#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "platform/display/FallbackGlyphs.h"
#include "platform/display/TextBlock.h"
#include "platform/display/TextFormat.h"
#include "platform/render/Texture.h"

namespace purr {

/// A font whose glyphs are regions of one texture.
class BitmapFont {
 public:
  /// `description` is the XML of a ".fnt" file. Throws when it is broken or does not fit `page`.
  BitmapFont(const Texture& page, std::string_view description);

  /// Makes text fields that name `name` use `font`, in place of an earlier one, while the app runs.
  static void install(const std::string& name, std::shared_ptr<const BitmapFont> font);
  /// Null when no font was installed under that name.
  [[nodiscard]] static std::shared_ptr<const BitmapFont> find(const std::string& name);

  /// Sets UTF-8 text in lines, each in the order in which it reads, right-to-left scripts from the right.
  /// Runs of characters that the font lacks are drawn by the system's fonts when its description says how;
  /// otherwise each shows as "?".
  [[nodiscard]] std::unique_ptr<TextBlock> set(std::string_view text, const TextFormat& format,
                                               double wrapWidth) const;

 private:
  struct Glyph {
    Texture texture;
    /// What keeps its own colours rather than the text's, over the texture.
    Texture colors;
    Point offset;
    double advance = 0;
  };

  /// One paragraph being set: its characters, their directions, and where a run that the sheet lacks ends.
  struct Paragraph;

  [[nodiscard]] const Glyph& glyph(char32_t character) const;
  [[nodiscard]] Paragraph paragraphOf(std::u32string_view text) const;
  /// The glyphs of the characters [from, to) in the order of the text, each run that the sheet lacks
  /// replaced by one stand-in character drawn as a whole.
  [[nodiscard]] std::u32string glyphsOf(const Paragraph& paragraph, std::size_t from, std::size_t to) const;
  /// The glyphs of the characters [from, to) set as one line, from the left to the right.
  [[nodiscard]] std::u32string lineOf(const Paragraph& paragraph, std::size_t from, std::size_t to) const;
  [[nodiscard]] char32_t standInFor(std::u32string_view run, bool rightToLeft) const;
  /// How far the pen moves from the glyph at `index` to the next.
  [[nodiscard]] double advance(std::u32string_view line, std::size_t index) const;
  [[nodiscard]] double widthOf(std::u32string_view line) const;

  std::unordered_map<char32_t, Glyph> _glyphs;
  std::map<std::pair<char32_t, char32_t>, double> _kerning;
  double _size = 0;
  double _lineHeight = 0;
  std::optional<FallbackGlyphs> _fallback;
  /// Runs drawn so far, by their direction and characters, each under a stand-in from a private-use plane
  /// that no run of the text keeps.
  mutable std::map<std::u32string, char32_t, std::less<>> _standIns;
  mutable std::unordered_map<char32_t, Glyph> _runs;
};

}  // namespace purr
