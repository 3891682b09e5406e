/*
 * Draws a texture in one piece, or, with a grid set, cuts it into nine regions and shifts the cuts
 * of the drawn rectangles against the object's own scale, so that the middle stretches and the
 * borders do not.
 */
#include "platform/display/Image.h"

#include "platform/render/Painter.h"

namespace purr {
namespace {

using Cuts = std::array<double, 4>;

/// Where the cuts must lie, in unscaled units, for the borders to keep their size under `scale`.
Cuts keepingBorders(const Cuts& cuts, double scale) {
  const double size = cuts[3];
  const double first = cuts[1];
  const double last = size - cuts[2];
  // At scale 2, cuts {0, 10, 90, 100} become {0, 5, 95, 100}, so a border of 10 still measures 10
  // once scaled. The second term keeps the borders from overlapping: at scale 0.1 both meet at 50.
  const double shrink = std::min(1 / std::abs(scale), size / (first + last));
  return {0, first * shrink, size - last * shrink, size};
}

Rect cell(const Cuts& columns, const Cuts& rows, int column, int row) {
  return Rect::spanning({columns[column], rows[row]}, {columns[column + 1], rows[row + 1]});
}

}  // namespace

void Image::paint(Painter& painter, const Brush& brush) {
  const Rect whole = localBounds();
  const Rect center = _grid ? _grid->intersected(whole) : Rect{};
  if (center.empty()) {
    painter.draw(brush, _texture, whole, _color);
    return;
  }

  const Cuts columns = {0, center.x, center.right(), whole.width};
  const Cuts rows = {0, center.y, center.bottom(), whole.height};
  const Cuts shownColumns = keepingBorders(columns, scaleX());
  const Cuts shownRows = keepingBorders(rows, scaleY());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.draw(brush, _texture.region(cell(columns, rows, column, row)),
                   cell(shownColumns, shownRows, column, row), _color);
    }
  }
}

}  // namespace purr
