/*
 * Fills the quad's own rectangle with its colour through the painter.
 */
#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace purr {

void Quad::paint(Painter& painter, const Brush& brush) {
  painter.fill(brush, _area, _color);
}

}  // namespace purr
