/*
 * Holds the pixel work behind atlases and fonts: drawing with Cairo, finding what shows, cutting
 * it out and pasting it into a sheet. Cairo paints straight into the bitmap's own memory, so
 * nothing is converted or copied back. Areas and positions are not checked against the picture's
 * size; callers must keep them inside.
 */
#include "assetbuilder/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "assetbuilder/Handle.h"

namespace purr::tools {

// indexOf(0, height) is the number of pixels. It reads `_width`, which must stay declared before
// `_pixels`. The pixels start as 0, which is transparent.
Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(indexOf(0, height)) {}

bool Bitmap::isOpaque() const {
  // Alpha is the top byte, so a pixel reaches this value only with an alpha of 255, whatever its
  // colour.
  constexpr std::uint32_t kFullAlpha = 0xFF000000;
  return std::all_of(_pixels.begin(), _pixels.end(), [](std::uint32_t pixel) { return pixel >= kFullAlpha; });
}

Rect Bitmap::visibleBounds() const {
  int left = _width;
  int top = _height;
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (at(x, y) == 0) continue;
      // The bounds are widened by the clear pixel here and cut back to the picture below. A lone
      // pixel at (5, 5) in a 10 by 10 picture gives {4, 4, 3, 3}; one at (0, 0) gives {0, 0, 2,
      // 2}.
      left = std::min(left, x - 1);
      top = std::min(top, y - 1);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  // An empty picture keeps one clear pixel, so that it still has a size to pack.
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left, 0);
  top = std::max(top, 0);
  return {left, top, std::min(right + 1, _width) - left, std::min(bottom + 1, _height) - top};
}

Bitmap Bitmap::cropped(const Rect& area) const {
  Bitmap part(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    std::copy_n(&_pixels[indexOf(area.x, area.y + y)], area.width, &part._pixels[part.indexOf(0, y)]);
  }
  return part;
}

void Bitmap::paste(const Bitmap& source, int left, int top, int extrusion) {
  for (int y = -extrusion; y < source._height + extrusion; ++y) {
    for (int x = -extrusion; x < source._width + extrusion; ++x) {
      _pixels[indexOf(left + x, top + y)] =
          source.at(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
    }
  }
}

void Bitmap::draw(const std::function<void(cairo_t*)>& paint) {
  // An ARGB32 row takes four bytes per pixel with no padding, so Cairo's stride matches the rows
  // of `_pixels`.
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(_pixels.data()), CAIRO_FORMAT_ARGB32, _width, _height,
      cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, _width)));
  const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  paint(cairo.get());
  cairo_surface_flush(surface.get());
  // A Cairo context keeps its first error and ignores later calls, so one check after painting is
  // enough.
  if (const auto status = cairo_status(cairo.get()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

}  // namespace purr::tools
