#pragma once

#include <limits>

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

namespace purr {

class Painter;
struct Brush;

/// The wrap width of a text whose lines end only at its line breaks.
inline constexpr double kNoWrap = std::numeric_limits<double>::infinity();

/// A text that has been set in lines, with its top left corner at the origin.
class TextBlock {
 public:
  virtual ~TextBlock() = default;

  /// The width of its longest line and the height of all.
  [[nodiscard]] virtual Point size() const = 0;
  /// Where it draws, marks and outlines included, which may reach beyond its size.
  [[nodiscard]] virtual Rect ink() const = 0;
  /// Whether a word was too long for a line and had to be split.
  [[nodiscard]] virtual bool splitsAWord() const { return false; }
  /// Glyphs that bring their own colours, such as emoji, keep them; the rest takes `color`.
  virtual void paint(Painter& painter, const Brush& brush, Color color) = 0;
};

}  // namespace purr
