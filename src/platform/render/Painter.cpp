/*
 * Turns rectangles into vertices in target pixels, gathers them in batches and sends those to GL.
 * Each pass runs from `beginWindow` or `begin` to `end`: `start` binds the target and empties the
 * batches, `draw` and `fill` only queue through `add`, and `end` makes the GL draw calls. The size
 * and kind of target set by `start` decide how `add` and `applyClip` place things, so nothing may
 * be queued before it.
 */
#include "platform/render/Painter.h"

#include "platform/core/Numbers.h"
#include "platform/render/Gl.h"
#include "platform/render/GpuImage.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shaders.h"

namespace purr {
namespace {

using Vertex = BatchList::Vertex;

std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
  const auto scaled = [alpha](unsigned channel) {
    return static_cast<std::uint8_t>(toInt(channel * alpha + 0.5));
  };
  return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), scaled(0xFF)};
}

}  // namespace

Painter::Painter() : _shaders(std::make_unique<Shaders>()) {}

Painter::~Painter() = default;

void Painter::prepare() {
  _shaders->use({.texture = true});
}

void Painter::beginWindow(int width, int height) {
  start(0, width, height, true);
}

void Painter::begin(const RenderTexture& target, bool clear) {
  // Counted when drawing begins, even if nothing is then drawn.
  ++_textureChanges;
  start(target._framebuffer, toInt(target.texture().width()), toInt(target.texture().height()), clear);
}

void Painter::start(unsigned framebuffer, int width, int height, bool clear) {
  _width = width;
  _height = height;
  _toWindow = framebuffer == 0;
  _drawCalls = 0;
  _batches.clear();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  if (clear) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  for (const auto attribute : {Shaders::Position, Shaders::TexCoord, Shaders::Tint}) {
    glEnableVertexAttribArray(attribute);
  }
}

void Painter::draw(const Brush& brush, const Texture& texture, const Rect& area, Color tint) {
  const Rect& pixels = texture._pixels;
  // An empty texture has no image, so this return must come before `_image` is used below.
  if (pixels.empty()) return;
  const double stretchX = area.width / texture.width();
  const double stretchY = area.height / texture.height();
  // `area` is for the untrimmed picture, so the trimmed margins are stretched and left out. A
  // frame 20 wide at x -2, with 16 kept pixels, drawn at x 100 and 40 wide, is stretched by 2: the
  // kept part starts at 104 and is 32 wide.
  const Rect kept{area.x - texture.frame().x * stretchX, area.y - texture.frame().y * stretchY,
                  pixels.width * stretchX, pixels.height * stretchY};
  const double u = 1.0 / texture._image->width();
  const double v = 1.0 / texture._image->height();
  add(brush, texture._image, kept, {pixels.x * u, pixels.y * v, pixels.width * u, pixels.height * v}, tint);
}

void Painter::fill(const Brush& brush, const Rect& area, Color color) {
  add(brush, nullptr, area, {}, color);
}

void Painter::add(const Brush& brush, const std::shared_ptr<const GpuImage>& image, const Rect& area,
                  const Rect& uv, Color color) {
  // Copied, since the rectangle behind the pointer need not last until `end`. The filter goes on
  // as a pointer and must last that long.
  const auto clip = brush.clip ? std::optional(*brush.clip) : std::nullopt;

  // A window's rows count from the bottom; a texture's first row is its top.
  const double toX = 2.0 / _width;
  const double flip = _toWindow ? -1 : 1;
  const double toY = 2.0 / _height;
  const auto& m = brush.transform.m;
  const auto rgba = premultiplied(color, brush.alpha);
  // GL divides by w later, so w is subtracted here in place of 1. On a target 800 wide with w 1, x
  // 600 becomes 600 * 2 / 800 - 1 = 0.5.
  const auto corner = [&](double x, double y, double u, double v) {
    const double w = m[2] * x + m[5] * y + m[8];
    return Vertex{static_cast<float>((m[0] * x + m[3] * y + m[6]) * toX - w),
                  static_cast<float>(((m[1] * x + m[4] * y + m[7]) * toY - w) * flip),
                  static_cast<float>(w),
                  static_cast<float>(u),
                  static_cast<float>(v),
                  rgba};
  };
  // The corners go top left, top right, bottom left, bottom right, the order on which the indices
  // in `drawBatch` rely.
  _batches.add({image.get(), brush.filter, brush.erases, clip}, image,
               {corner(area.x, area.y, uv.x, uv.y), corner(area.right(), area.y, uv.right(), uv.y),
                corner(area.x, area.bottom(), uv.x, uv.bottom()),
                corner(area.right(), area.bottom(), uv.right(), uv.bottom())});
}

void Painter::drawBatch(const BatchList::Batch& batch) {
  // Four vertices and six indices make a rectangle, so 12 vertices need 18 indices. The list only
  // grows and serves every batch. Its entries have 16 bits, so a batch may hold at most 65536
  // vertices.
  const std::size_t indexCount = batch.vertices.size() / 4 * 6;
  while (_indices.size() < indexCount) {
    const std::size_t first = _indices.size() / 6 * 4;
    // Two triangles that share the diagonal; the second rectangle gets 4, 5, 6, 6, 5, 7.
    for (const int corner : {0, 1, 2, 2, 1, 3})
      _indices.push_back(static_cast<std::uint16_t>(first + corner));
  }

  const auto& [image, filter, erases, clip] = batch.style;
  _shaders->use({image != nullptr, image && image->mipmapped(), filter});
  if (image) glBindTexture(GL_TEXTURE_2D, image->id());
  // Colours are already multiplied by alpha, hence GL_ONE. Erasing adds nothing and only scales
  // what is there by one minus the stamp's alpha.
  glBlendFunc(erases ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  applyClip(clip);

  const Vertex& first = batch.vertices.front();
  // These are plain memory addresses, so no GL array buffer may be bound, and the vertices must
  // stay put until glDrawElements returns.
  glVertexAttribPointer(Shaders::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
  glVertexAttribPointer(Shaders::TexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
  glVertexAttribPointer(Shaders::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first.rgba.data());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, _indices.data());
  ++_drawCalls;
}

void Painter::applyClip(const std::optional<Rect>& clip) const {
  (clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
  if (!clip) return;
  const auto pixel = [](double at, int limit) { return std::clamp(toInt(at + 0.5), 0, limit); };
  const int left = pixel(clip->x, _width);
  const int top = pixel(clip->y, _height);
  // Never less than `left`, because glScissor refuses a negative size.
  const int right = std::max(left, pixel(clip->right(), _width));
  const int bottom = std::max(top, pixel(clip->bottom(), _height));
  // The window counts rows from the bottom: at height 600, a clip from 100 to 250 starts at 350.
  glScissor(left, _toWindow ? _height - bottom : top, right - left, bottom - top);
}

void Painter::end() {
  for (const BatchList::Batch& batch : _batches.batches()) drawBatch(batch);
  _batches.clear();
  // glClear obeys the scissor, so a clip left on would confine the next target's clearing to its
  // box.
  glDisable(GL_SCISSOR_TEST);
  checkGl("drawing");
}

void Painter::finish() {
  glFinish();
}

}  // namespace purr
