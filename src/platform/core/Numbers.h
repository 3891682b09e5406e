#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace purr {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The one safe way from real to integer: the fraction is cut, NaN gives 0, the rest is clamped.
[[nodiscard]] constexpr int toInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value > Limits::min()) return static_cast<int>(value);
  return value <= Limits::min() ? Limits::min() : 0;
}

/// The nearest whole number, halves going up: -2.5 gives -2.
[[nodiscard]] inline double roundHalfUp(double value) {
  const double below = std::floor(value);
  return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace purr
