#pragma once

#include <memory>

#include "platform/core/Geometry.h"
#include "platform/render/Bitmap.h"

namespace purr {

class GpuImage;

/// A picture on the GPU, or a region of one. Copies share it and keep it alive.
class Texture {
 public:
  /// Nothing: it measures 0 by 0 and draws nothing.
  Texture() = default;

  /// Nothing for a bitmap of no size. Throws when the bitmap is too large for the GPU.
  [[nodiscard]] static Texture fromBitmap(const Bitmap& bitmap, bool mipmaps = false);

  /// Sends its pixels to the GPU now, which spares the frame that first draws it.
  void upload() const;

  explicit operator bool() const { return _image != nullptr; }

  /// The size before trimming.
  [[nodiscard]] double width() const { return _frame.width; }
  [[nodiscard]] double height() const { return _frame.height; }
  /// The untrimmed picture, measured from the kept pixels: x and y are minus the trimmed margins.
  [[nodiscard]] const Rect& frame() const { return _frame; }

  /// A part of this picture.
  [[nodiscard]] Texture region(const Rect& area) const;
  /// This picture as the kept pixels of a larger one; see `frame`.
  [[nodiscard]] Texture framed(const Rect& frame) const;
  /// The kept pixels alone, without the trimmed margins.
  [[nodiscard]] Texture trimmed() const { return framed({0, 0, _pixels.width, _pixels.height}); }

  friend bool operator==(const Texture&, const Texture&) = default;

 private:
  friend class Painter;
  friend class RenderTexture;

  explicit Texture(std::shared_ptr<const GpuImage> image);

  std::shared_ptr<const GpuImage> _image;
  Rect _pixels;
  Rect _frame;
};

}  // namespace purr
