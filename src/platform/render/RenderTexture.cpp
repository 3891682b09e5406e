/*
 * Gives a GpuImage a framebuffer, through which Painter draws into it and `read` copies it back.
 * `draw` and `erase` both run a whole Painter pass in `paint`, so neither may be called between
 * that painter's `begin` and `end`: its queued batches would be lost.
 */
#include "platform/render/RenderTexture.h"

#include "platform/core/Context.h"
#include "platform/render/Gl.h"
#include "platform/render/GpuImage.h"
#include "platform/render/Painter.h"

namespace purr {

RenderTexture::RenderTexture(int width, int height) {
  // Without a size there is no texture and the framebuffer stays 0; `paint` and `read` check for
  // this.
  if (width <= 0 || height <= 0) return;
  _texture = Texture(std::make_shared<GpuImage>(width, height));
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture._image->id(), 0);
  // The new image's pixels are undefined until this clears them.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  checkGl("making a render texture");
}

RenderTexture::~RenderTexture() {
  // GL ignores the name 0. The image itself lives on in copies of the texture.
  glDeleteFramebuffers(1, &_framebuffer);
}

void RenderTexture::draw(const Texture& source, const Rect& area) {
  paint({}, source, {&area, 1});
}

void RenderTexture::erase(const Texture& stamp, std::span<const Rect> areas) {
  paint({.erases = true}, stamp, areas);
}

void RenderTexture::paint(const Brush& brush, const Texture& source, std::span<const Rect> areas) {
  if (!_texture || areas.empty()) return;
  auto& painter = appState<Painter>();
  painter.begin(*this, false);
  for (const Rect& area : areas) painter.draw(brush, source, area);
  painter.end();
}

Bitmap RenderTexture::read() const {
  if (!_texture) return {};
  const int width = _texture._image->width();
  const int height = _texture._image->height();
  // Starting from a size_t keeps the product from overflowing an int.
  std::vector<std::uint8_t> rgba(std::size_t{4} * width * height);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  checkGl("reading a render texture");
  return {width, height, std::move(rgba)};
}

}  // namespace purr
