/*
 * Wraps a Cairo image surface for drawing and copies it out as a `Bitmap`. The context is the
 * surface's only owner, so freeing it frees both. Each call of `bitmap` makes a fresh copy, which
 * later drawing leaves alone.
 */
#include "platform/render/Canvas.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>

namespace purr {
namespace {

cairo_t* newSheet(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  // The context holds its own reference, so this gives up only ours.
  cairo_surface_destroy(surface);
  return cairo;
}

}  // namespace

Canvas::Canvas(int width, int height) : _cairo(newSheet(width, height), cairo_destroy) {
  // Cairo returns an object in an error state rather than null, and a failed surface passes its
  // error on to the context. One check thus covers both.
  if (const cairo_status_t status = cairo_status(cairo()); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

Bitmap Canvas::bitmap() const {
  cairo_surface_t* surface = cairo_get_target(cairo());
  // Finishes pending drawing, without which the bytes read below could be stale.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const std::uint8_t* source = cairo_image_surface_get_data(surface);  // four bytes a pixel need no padding

  std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
  for (std::uint8_t *out = rgba.data(), *end = out + rgba.size(); out != end; out += 4, source += 4) {
    std::uint32_t argb = 0;
    std::memcpy(&argb, source, sizeof argb);
    // Cairo keeps a pixel as one number in the machine's byte order, already premultiplied:
    // 0x80402010 becomes the bytes 40 20 10 80.
    out[0] = argb >> 16;
    out[1] = argb >> 8;
    out[2] = argb;
    out[3] = argb >> 24;
  }
  return {width, height, std::move(rgba)};
}

}  // namespace purr
