#pragma once

#include <memory>

#include "platform/render/Bitmap.h"

using cairo_t = struct _cairo;

namespace purr {

/// A transparent sheet to draw on with Cairo.
class Canvas {
 public:
  /// Throws when Cairo cannot make one of that size.
  Canvas(int width, int height);

  [[nodiscard]] cairo_t* cairo() const { return _cairo.get(); }
  /// What has been drawn so far.
  [[nodiscard]] Bitmap bitmap() const;

 private:
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> _cairo;
};

}  // namespace purr
