#pragma once

#include "platform/core/Numbers.h"
#include "platform/render/Painter.h"

namespace purr {

/// Lays a vector drawing's units over whole pixels, so that its picture is shown without blur.
struct PixelGrid {
  /// No picture gets a longer side, which any GPU can hold.
  static constexpr double kMaxSide = 4000;

  /// The grid on which `brush` shows `whole`.
  [[nodiscard]] static PixelGrid of(const Brush& brush, const Rect& whole) {
    return {std::min(brush.transform.magnification(), kMaxSide / std::max(whole.width, whole.height))};
  }

  /// `brush` with its origin on the nearest pixel.
  [[nodiscard]] static Brush snapped(Brush brush) {
    const Point origin = brush.transform.map(Point{});
    brush.transform =
        Matrix::scaling(1, Point{std::round(origin.x), std::round(origin.y)} - origin) * brush.transform;
    return brush;
  }

  /// Whether a picture made on `other` is as good as one made on this.
  [[nodiscard]] bool matches(PixelGrid other) const { return std::abs(scale - other.scale) <= scale * 1e-6; }
  [[nodiscard]] int pixels(double length) const { return toInt(std::round(length * scale)); }

  /// `area` grown to whole pixels.
  [[nodiscard]] Rect cover(const Rect& area) const {
    return Rect::spanning(Point{std::floor(area.x * scale), std::floor(area.y * scale)} / scale,
                          Point{std::ceil(area.right() * scale), std::ceil(area.bottom() * scale)} / scale);
  }

  /// Pixels to a unit.
  double scale = 0;
};

}  // namespace purr
