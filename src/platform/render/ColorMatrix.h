#pragma once

#include <array>

#include "platform/render/Color.h"

namespace purr {

/// The colour-matrix filter. Each adjustment applies after those before it.
class ColorMatrix {
 public:
  /// Row by row: red, green and blue out of (red, green, blue, 1).
  using Rows = std::array<float, 12>;

  /// Moves every colour by `amount` towards `color` at its own luminance.
  ColorMatrix& tint(Color color, double amount);
  /// From -1 (black) to 1 (white).
  ColorMatrix& adjustBrightness(double value);
  /// From -1 (flat grey) upwards.
  ColorMatrix& adjustContrast(double value);

  [[nodiscard]] const Rows& rows() const { return _rows; }

 private:
  ColorMatrix& then(const Rows& next);
  ColorMatrix& thenLinear(double factor, double offset);

  Rows _rows = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

}  // namespace purr
