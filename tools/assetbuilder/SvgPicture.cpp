/*
 * Parses SVG text with librsvg, rejects pictures it cannot draw as intended, and renders the rest
 * through Cairo at a reduced scale. The constructor does all the checking and stores the size, on
 * which render relies for its division. Errors from either step leave as a SourceError that names
 * the origin.
 */
#include "assetbuilder/SvgPicture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "assetbuilder/Handle.h"
#include "assetbuilder/Packing.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

// Takes ownership of the GError and frees it while the exception leaves. A null error is allowed
// and gets the general wording.
[[noreturn]] void fail(const std::filesystem::path& origin, GError* error) {
  const Handle<GError, g_error_free> owned(error);
  throw SourceError(origin, owned ? owned->message : "cannot be drawn");
}

}  // namespace

SvgPicture::SvgPicture(const std::string& svg, std::filesystem::path origin)
    : _origin(std::move(origin)), _handle(nullptr, g_object_unref) {
  GError* error = nullptr;
  _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!_handle) fail(_origin, error);

  if (!rsvg_handle_get_intrinsic_size_in_pixels(_handle.get(), &_width, &_height) ||
      std::min(_width, _height) < 1 || std::max(_width, _height) > kMaxTextureSide) {
    throw SourceError(_origin, fmt::format("needs a width and a height of 1 to {} pixels", kMaxTextureSide));
  }

  pugi::xml_document document;
  document.load_buffer(svg.data(), svg.size());
  if (!document.select_nodes("//feDropShadow").empty()) {
    throw SourceError(_origin,
                      "uses feDropShadow, which librsvg leaves out; use feGaussianBlur and feOffset");
  }
  // A missing attribute reads as an empty string, so trimming is allowed unless the root refuses
  // it.
  _mayBeTrimmed = std::string_view(document.document_element().attribute("data-trim").value()) != "no";
}

Bitmap SvgPicture::render(int scale) const {
  // A width of 101 at scale 2 gives 50.5 and thus 51 pixels; the drawing is then scaled by 51/101
  // rather than by 1/2.
  Bitmap bitmap(static_cast<int>(std::ceil(_width / scale)), static_cast<int>(std::ceil(_height / scale)));
  bitmap.draw([&](cairo_t* cairo) {
    // Stretched over the rounded size, so that an opaque picture gets no translucent edge.
    cairo_scale(cairo, bitmap.width() / _width, bitmap.height() / _height);
    // The viewport stays in design pixels, because the Cairo scale already maps them to the
    // bitmap.
    const RsvgRectangle viewport{0, 0, _width, _height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(_handle.get(), cairo, &viewport, &error)) fail(_origin, error);
  });
  return bitmap;
}

}  // namespace purr::tools
