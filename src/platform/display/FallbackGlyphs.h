#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace purr {

/// Draws text that a bitmap font lacks with the system's fonts, white in the font's outline, as one piece.
class FallbackGlyphs {
 public:
  /// A run of text drawn as one wide glyph, placed from the pen at the top of the line.
  struct Piece {
    /// White in its outline, to be tinted with the text.
    Texture texture;
    /// The glyphs that come in colours of their own, such as emoji, in the same place; none when there are
    /// none.
    Texture colors;
    Point offset;
    double advance = 0;
  };

  /// `description` is the ".fnt" file's "fallback" node; `base` is how far its baseline lies below the line's
  /// top.
  FallbackGlyphs(const pugi::xml_node& description, double base);

  /// `run` is in one direction, as a reader sees it.
  [[nodiscard]] Piece draw(std::u32string_view run, bool rightToLeft) const;

 private:
  std::string _families;
  int _weight;
  double _em;
  double _outline;
  Color _outlineColor;
  double _base;
};

}  // namespace purr
