#pragma once

#include <algorithm>
#include <cmath>

namespace purr {

struct Point {
  double x = 0;
  double y = 0;

  [[nodiscard]] double length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  /// The smallest rectangle that holds both corners.
  [[nodiscard]] static Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
  }

  [[nodiscard]] constexpr double right() const { return x + width; }
  [[nodiscard]] constexpr double bottom() const { return y + height; }
  [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
  [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }

  /// The left and top edges are inside, the right and bottom edges outside.
  [[nodiscard]] constexpr bool contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }

  /// Whether it has no negative size and no part outside `outer`; an edge may lie on an edge of `outer`.
  [[nodiscard]] constexpr bool liesWithin(const Rect& outer) const {
    return width >= 0 && height >= 0 && x >= outer.x && y >= outer.y && right() <= outer.right() &&
           bottom() <= outer.bottom();
  }

  /// This rectangle with a margin added on every side.
  [[nodiscard]] constexpr Rect grown(double dx, double dy) const {
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
  }

  [[nodiscard]] Rect united(const Rect& other) const {
    return spanning({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }

  /// What both cover; empty when they do not meet.
  [[nodiscard]] Rect intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace purr
