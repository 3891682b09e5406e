/*
 * A coloured rectangle that starts at its own origin; its area and colour are given at
 * construction, and a later resize goes through the inherited scale.
 */
#pragma once

#include "platform/display/DisplayObject.h"

namespace purr {

/// A rectangle of one colour.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, Color color = kWhite) : _area{0, 0, width, height}, _color(color) {}

  [[nodiscard]] Color color() const { return _color; }
  [[nodiscard]] Rect localBounds() const override { return _area; }

 protected:
  void paint(Painter& painter, const Brush& brush) override;

 private:
  Rect _area;
  Color _color;
};

}  // namespace purr
