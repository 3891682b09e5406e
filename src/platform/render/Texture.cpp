/*
 * Handles views of a shared image: `_pixels` is the part kept, `_frame` the untrimmed picture
 * around it, and new views change only these rectangles.
 */
#include "platform/render/Texture.h"

#include "platform/render/GpuImage.h"

namespace purr {

Texture::Texture(std::shared_ptr<const GpuImage> image) : _image(std::move(image)) {
  _pixels.width = _image->width();
  _pixels.height = _image->height();
  _frame = _pixels;
}

Texture Texture::fromBitmap(const Bitmap& bitmap, bool mipmaps) {
  if (!bitmap) return {};
  return Texture(std::make_shared<GpuImage>(bitmap, mipmaps));
}

void Texture::upload() const {
  if (_image) _image->upload();
}

Texture Texture::region(const Rect& area) const {
  if (!_image) return {};
  // `area` counts from the untrimmed corner. With pixels at x 10 and frame x -2, an area at x 1
  // starts at 9; cut to 10, it gets frame x -1.
  const Rect wanted{_pixels.x + _frame.x + area.x, _pixels.y + _frame.y + area.y, area.width, area.height};
  Texture part = *this;
  part._pixels = wanted.intersected(_pixels);
  part._frame = {wanted.x - part._pixels.x, wanted.y - part._pixels.y, area.width, area.height};
  return part;
}

Texture Texture::framed(const Rect& frame) const {
  Texture whole = *this;
  whole._frame = frame;
  return whole;
}

}  // namespace purr
