#pragma once

#include <array>

#include "platform/core/Geometry.h"

namespace purr {

/// Maps one plane onto another, with perspective where need be.
struct Matrix {
  /// Column by column: where the x axis, the y axis and the origin go, each as (x, y, w).
  std::array<double, 9> m = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  [[nodiscard]] static constexpr Matrix scaling(double factor, Point shift = {}) {
    return {{factor, 0, 0, 0, factor, 0, shift.x, shift.y, 1}};
  }

  [[nodiscard]] Point map(Point point) const {
    const double w = m[2] * point.x + m[5] * point.y + m[8];
    return {(m[0] * point.x + m[3] * point.y + m[6]) / w, (m[1] * point.x + m[4] * point.y + m[7]) / w};
  }

  /// The box round the mapped corners.
  [[nodiscard]] Rect map(const Rect& rect) const;
  /// For a matrix that flattens the plane, one that maps every point to not-a-number.
  [[nodiscard]] Matrix inverse() const;
  /// By how much it magnifies, on average.
  [[nodiscard]] double magnification() const { return std::sqrt(std::abs(m[0] * m[4] - m[1] * m[3])); }

  /// First `inner`, then this.
  [[nodiscard]] Matrix operator*(const Matrix& inner) const;
};

}  // namespace purr
