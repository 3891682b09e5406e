#pragma once

#include <span>

#include "platform/render/Texture.h"

namespace purr {

struct Brush;

/// A texture that is drawn into, transparent at first.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture();

  /// Shows every later change, and stays good after this object has gone.
  [[nodiscard]] const Texture& texture() const { return _texture; }

  void draw(const Texture& source, const Rect& area);
  /// Clears it wherever `stamp`, laid over each of the areas, is opaque: all in one batch.
  void erase(const Texture& stamp, std::span<const Rect> areas);

  /// A copy of its pixels. Slow: it waits for the GPU.
  [[nodiscard]] Bitmap read() const;

 private:
  friend class Painter;

  void paint(const Brush& brush, const Texture& source, std::span<const Rect> areas);

  Texture _texture;
  unsigned _framebuffer = 0;
};

}  // namespace purr
