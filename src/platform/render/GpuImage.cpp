/*
 * Holds a picture for the GPU and makes its texture only when first needed. The constructors check
 * the size, which already takes a current GL context; `id` calls `upload`, which creates the
 * texture once and lets go of the bitmap in `_unsent`. Smaller levels for mipmapping are computed
 * here on the CPU.
 */
#include "platform/render/GpuImage.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Gl.h"

namespace purr {
namespace {

bool canMipmap(unsigned width, unsigned height) {
  // GL ES 2 allows mipmaps for sides that are powers of two, and for others only with the
  // extension looked up below.
  if (std::has_single_bit(width) && std::has_single_bit(height)) return true;
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_OES_texture_npot") != std::string_view::npos;
}

int halfOf(int side) {
  return std::max(1, side / 2);
}

/// Half as wide and high: each pixel is the mean of the four that it stands for.
std::vector<std::uint8_t> halved(const std::uint8_t* rgba, int width, int height) {
  // A step of 0 makes a side of one pixel count twice, so nothing is read past the edge.
  const std::size_t right = width > 1 ? 4 : 0;
  const std::size_t below = height > 1 ? std::size_t{4} * width : 0;
  std::vector<std::uint8_t> half(std::size_t{4} * halfOf(width) * halfOf(height));
  std::uint8_t* out = half.data();
  for (int y = 0; y < halfOf(height); ++y) {
    for (int x = 0; x < halfOf(width); ++x) {
      // The steps are in bytes, and doubling them skips to every second pixel and row. With an odd
      // side the last column or row is left out: a width of 5 gives 2.
      const std::uint8_t* in = rgba + 2 * (y * below + x * right);
      // Adding 2 rounds the mean: 10, 11, 11 and 11 give 45 / 4 = 11.
      for (int i = 0; i < 4; ++i, ++in) *out++ = (in[0] + in[right] + in[below] + in[below + right] + 2) / 4;
    }
  }
  return half;
}

/// Left to the driver, this compiles a shader first, which takes far longer than the sums.
void uploadMipmaps(const std::uint8_t* rgba, int width, int height) {
  std::vector<std::uint8_t> pixels;
  // Goes all the way to 1x1, as GL treats a texture with levels missing as incomplete. A 4x2
  // picture gets levels of 2x1 and 1x1.
  for (int level = 1; width > 1 || height > 1; ++level) {
    // From the second round on `rgba` points into `pixels`; `halved` has finished reading before
    // the assignment replaces them.
    pixels = halved(rgba, width, height);
    rgba = pixels.data();
    width = halfOf(width);
    height = halfOf(height);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
}

}  // namespace

GpuImage::GpuImage(int width, int height) : _width(width), _height(height) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  if (width > limit || height > limit) {
    throw std::runtime_error(
        fmt::format("{}x{} is too large for the GPU, which takes {}", width, height, limit));
  }
}

GpuImage::GpuImage(const Bitmap& bitmap, bool mipmaps) : GpuImage(bitmap.width(), bitmap.height()) {
  _unsent = bitmap;
  _mipmapped = mipmaps && canMipmap(_width, _height);
}

void GpuImage::upload() const {
  // The id doubles as the mark that the upload is done.
  if (_id != 0) return;
  // Takes the pixels out of the object, so this share of main memory is released when the function
  // returns.
  const Bitmap bitmap = std::exchange(_unsent, {});
  glGenTextures(1, &_id);
  glBindTexture(GL_TEXTURE_2D, _id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // With null pixels GL only reserves the storage and leaves its contents undefined.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba());
  if (mipmapped()) uploadMipmaps(bitmap.rgba(), _width, _height);
  checkGl("making a texture");
}

unsigned GpuImage::id() const {
  // The first call leaves this texture bound to `GL_TEXTURE_2D` in place of the one before; later
  // calls do not bind it.
  upload();
  return _id;
}

GpuImage::~GpuImage() {
  // GL ignores the id 0, so an image that was never uploaded needs no check.
  glDeleteTextures(1, &_id);
}

}  // namespace purr
