/*
 * Folds a chain of colour adjustments into a single 3x4 matrix. Each one builds its own rows and
 * passes them to `then`, which multiplies them onto `_rows`, so the order of calls matters.
 */
#include "platform/render/ColorMatrix.h"

#include <numeric>

namespace purr {

ColorMatrix& ColorMatrix::tint(Color color, double amount) {
  constexpr std::array kLuminance = {0.299, 0.587, 0.114};
  const std::array channels = {redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0};
  const double luminance = std::inner_product(channels.begin(), channels.end(), kLuminance.begin(), 0.0);
  // Shifting the colour to each luminance, rather than scaling it, keeps its shades from turning muddy.
  Rows rows{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double kept = row == column ? 1 - amount : 0;
      // Blends the colour itself with its luminance. For pure red at amount 1 the offsets are
      // 0.701, -0.299 and -0.299, so a grey of 0.5 becomes (1.201, 0.201, 0.201); nothing is
      // clamped here.
      rows[row * 4 + column] = static_cast<float>(kept + amount * kLuminance[column]);
    }
    rows[row * 4 + 3] = static_cast<float>(amount * (channels[row] - luminance));
  }
  return then(rows);
}

ColorMatrix& ColorMatrix::adjustBrightness(double value) {
  return thenLinear(1, value);
}

ColorMatrix& ColorMatrix::adjustContrast(double value) {
  // The offset keeps middle grey in place: for a value of 1, 0.5 gives 2 x 0.5 - 0.5 = 0.5, while
  // 0.75 rises to 1.
  return thenLinear(1 + value, -value / 2);
}

ColorMatrix& ColorMatrix::thenLinear(double factor, double offset) {
  const auto f = static_cast<float>(factor);
  const auto o = static_cast<float>(offset);
  return then({f, 0, 0, o, 0, f, 0, o, 0, 0, f, o});
}

ColorMatrix& ColorMatrix::then(const Rows& next) {
  Rows both{};
  for (int row = 0; row < 3; ++row) {
    both[row * 4 + 3] = next[row * 4 + 3];
    for (int column = 0; column < 4; ++column) {
      // Both matrices have an unwritten last row 0 0 0 1, which is why the new offset is simply
      // added. Brightness 0.2 and then contrast 1 give the offset 2 x 0.2 - 0.5 = -0.1. `_rows` is
      // read throughout, so the result needs its own array.
      for (int i = 0; i < 3; ++i) both[row * 4 + column] += next[row * 4 + i] * _rows[i * 4 + column];
    }
  }
  _rows = both;
  return *this;
}

}  // namespace purr
