/*
 * Draws a rounded rectangle with cairo into a texture and paints that. The texture is kept until
 * the scale on screen changes or `draw` replaces the figure, so most of the cost falls on those
 * paints.
 */
#include "platform/native/Shape.h"

#include <cairo.h>

#include "platform/render/Canvas.h"
#include "platform/render/PixelGrid.h"

namespace purr {
namespace {

void setColor(cairo_t* cairo, Color color) {
  constexpr double kFull = 255;
  cairo_set_source_rgb(cairo, redOf(color) / kFull, greenOf(color) / kFull, blueOf(color) / kFull);
}

void drawFigure(cairo_t* cairo, const RoundRect& figure) {
  // `cornerSize` is a diameter, limited by the shorter side: an area of 100 by 20 with a corner
  // size of 30 gets a radius of 10 and round ends.
  const double radius = std::min({figure.cornerSize, figure.area.width, figure.area.height}) / 2;
  const Rect centers = figure.area.grown(-radius, -radius);
  // Cairo joins each arc to the one before by a straight line, which makes the sides.
  cairo_arc(cairo, centers.right(), centers.y, radius, -kPi / 2, 0);
  cairo_arc(cairo, centers.right(), centers.bottom(), radius, 0, kPi / 2);
  cairo_arc(cairo, centers.x, centers.bottom(), radius, kPi / 2, kPi);
  cairo_arc(cairo, centers.x, centers.y, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cairo);

  setColor(cairo, figure.fill);
  // Keeps the path for the stroke, whose inner half then covers the edge of the fill.
  cairo_fill_preserve(cairo);
  setColor(cairo, figure.outline);
  cairo_set_line_width(cairo, figure.outlineWidth);
  cairo_stroke(cairo);
}

}  // namespace

void Shape::draw(const RoundRect& figure) {
  _figure = figure;
  // Marks the texture as outdated, so the next paint draws it anew.
  _textureScale = 0;
  invalidate();
}

Rect Shape::localBounds() const {
  return _figure.area.grown(_figure.outlineWidth / 2, _figure.outlineWidth / 2);
}

void Shape::paint(Painter& painter, const Brush& brush) {
  const PixelGrid grid = PixelGrid::of(brush, localBounds());
  const Rect area = grid.cover(localBounds());
  if (_figure.area.empty() || area.empty()) return;

  if (!grid.matches({_textureScale})) {
    const Canvas canvas(grid.pixels(area.width), grid.pixels(area.height));
    cairo_scale(canvas.cairo(), grid.scale, grid.scale);
    // Comes after the scaling, so it counts in units: with the area starting at -2 and a scale of
    // 3, the figure's 0 lands on pixel 6.
    cairo_translate(canvas.cairo(), -area.x, -area.y);
    drawFigure(canvas.cairo(), _figure);
    _texture = Texture::fromBitmap(canvas.bitmap());
    _textureScale = grid.scale;
  }
  painter.draw(PixelGrid::snapped(brush), _texture, area);
}

}  // namespace purr
