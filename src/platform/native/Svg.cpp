/*
 * Parses, measures and draws SVG documents with librsvg, and turns its errors into exceptions. The
 * constructor parses and reads the page's size, which the other methods use as viewport, so that
 * their areas are in page units.
 */
#include "platform/native/Svg.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

#include "platform/core/Handle.h"
#include "platform/render/Canvas.h"

namespace purr {
namespace {

[[noreturn]] void fail(GError* error) {
  // Frees the error when the exception leaves; the message has been copied by then.
  const Handle<GError, g_error_free> owned(error);
  std::string reason = error ? error->message : "Not an SVG picture";
  std::erase(reason, '\n');
  throw std::runtime_error(reason);
}

/// Without a base address the library refuses every reference that leaves the document.
RsvgHandle* parse(std::string_view text) {
  // Empty text gets the general message, without asking the library.
  if (text.empty()) fail(nullptr);
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!handle) fail(error);
  return handle;
}

}  // namespace

Svg::Svg(std::string_view text) : _handle(parse(text), g_object_unref) {
  // A size in percent has no pixels of its own, so it is refused too. The handle is already a
  // finished member and is released by the throw.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &_page.width, &_page.height) ||
      _page.empty()) {
    throw std::runtime_error("The picture gives no width and height");
  }
}

Svg::Extents Svg::extentsOf(const std::string& id) const {
  const RsvgRectangle viewport{0, 0, _page.width, _page.height};
  RsvgRectangle ink{};
  RsvgRectangle shape{};
  // Errors are ignored here: for an unknown id both rectangles stay zero, hence empty.
  rsvg_handle_get_geometry_for_layer(_handle.get(), ("#" + id).c_str(), &viewport, &ink, &shape, nullptr);
  return {{ink.x, ink.y, ink.width, ink.height}, {shape.x, shape.y, shape.width, shape.height}};
}

Bitmap Svg::render(const Rect& area, int width, int height, const std::string& id) const {
  const Canvas canvas(width, height);
  // Each axis has its own factor, so other proportions than the area's distort the picture. An
  // area of 50 by 20 on 100 by 40 pixels is doubled both ways.
  cairo_scale(canvas.cairo(), width / area.width, height / area.height);
  cairo_translate(canvas.cairo(), -area.x, -area.y);

  const RsvgRectangle viewport{0, 0, _page.width, _page.height};
  const std::string reference = "#" + id;
  GError* error = nullptr;
  // Null stands for the whole document.
  if (!rsvg_handle_render_layer(_handle.get(), canvas.cairo(), id.empty() ? nullptr : reference.c_str(),
                                &viewport, &error)) {
    fail(error);
  }
  return canvas.bitmap();
}

Bitmap rasterizeSvg(std::string_view text, int width, int height) {
  const Svg svg(text);
  return svg.render(svg.page(), width, height);
}

}  // namespace purr
