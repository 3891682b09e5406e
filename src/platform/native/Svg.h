#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

using RsvgHandle = struct _RsvgHandle;

namespace purr {

/// A parsed SVG document. It loads nothing from disk or network. One thread at a time may use it.
class Svg {
 public:
  struct Extents {
    /// Holds all that is drawn, but may hold much more: some strokes stretch it to the page's origin.
    Rect ink;
    /// The outlines, without the width of their strokes.
    Rect shape;
  };

  /// Throws when `text` is no SVG, or gives no size.
  explicit Svg(std::string_view text);

  [[nodiscard]] const Rect& page() const { return _page; }
  /// Where the element of that id lies on the page; empty when there is none.
  [[nodiscard]] Extents extentsOf(const std::string& id) const;
  /// `area` of the page stretched over that many pixels, with the element of that id alone or else all.
  [[nodiscard]] Bitmap render(const Rect& area, int width, int height, const std::string& id = {}) const;

 private:
  std::unique_ptr<RsvgHandle, void (*)(void*)> _handle;
  Rect _page;
};

/// An SVG's page stretched over that many pixels. Throws when it is broken. Any thread may.
[[nodiscard]] Bitmap rasterizeSvg(std::string_view text, int width, int height);

}  // namespace purr
