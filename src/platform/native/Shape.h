#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace purr {

struct RoundRect {
  Rect area;
  /// The width and height of the ellipse that rounds the corners.
  double cornerSize = 0;
  Color fill = kWhite;
  /// Half of the outline lies outside `area`.
  double outlineWidth = 0;
  Color outline = kBlack;
};

/// A vector figure, sharp at whatever scale it is shown. Its bounds include the outline.
class Shape : public DisplayObject {
 public:
  Shape() = default;
  explicit Shape(const RoundRect& figure) : _figure(figure) {}

  /// Replaces what it shows.
  void draw(const RoundRect& figure);
  /// Leaves an invisible point at its origin.
  void clear() { draw({}); }

  [[nodiscard]] const RoundRect& figure() const { return _figure; }
  [[nodiscard]] Rect localBounds() const override;

 protected:
  void paint(Painter& painter, const Brush& brush) override;

 private:
  RoundRect _figure;
  Texture _texture;
  double _textureScale = 0;
};

}  // namespace purr
