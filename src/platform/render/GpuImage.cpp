#include "platform/render/GpuImage.h"

#include <fmt/core.h>

#include <bit>
#include <string_view>

#include "platform/render/Gl.h"

namespace purr {
namespace {

bool canMipmap(unsigned width, unsigned height) {
  if (std::has_single_bit(width) && std::has_single_bit(height)) return true;
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

GpuImage::GpuImage(int width, int height, const std::uint8_t* rgba, Options options)
    : _width(width), _height(height), _options(options) {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  if (width > limit || height > limit) {
    throw std::runtime_error(
        fmt::format("{}x{} is too large for the GPU, which takes {}", width, height, limit));
  }
  _options.mipmaps = options.mipmaps && canMipmap(width, height);

  glGenTextures(1, &_id);
  glBindTexture(GL_TEXTURE_2D, _id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (mipmapped()) glGenerateMipmap(GL_TEXTURE_2D);
  checkGl("making a texture");
}

GpuImage::~GpuImage() {
  glDeleteTextures(1, &_id);
}

}  // namespace purr
