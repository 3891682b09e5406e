#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/BatchList.h"
#include "platform/render/ColorMatrix.h"
#include "platform/render/Matrix.h"
#include "platform/render/Texture.h"

namespace purr {

class RenderTexture;
class Shaders;

/// How to draw: what a display object inherits from those above it.
struct Brush {
  /// To pixels of the target.
  Matrix transform;
  double alpha = 1;
  /// In pixels of the target.
  const Rect* clip = nullptr;
  const ColorMatrix* filter = nullptr;
  bool erases = false;
};

/// Gathers rectangles into as few GL calls as their overlaps allow. The app's is `appState<Painter>()`.
class Painter {
 public:
  Painter();
  ~Painter();

  /// Compiles what most pictures need, which spares the first frame that has one.
  void prepare();

  /// Starts drawing into the window, cleared to black.
  void beginWindow(int width, int height);
  /// Starts drawing into a texture, cleared to black or as it is.
  void begin(const RenderTexture& target, bool clear);
  void draw(const Brush& brush, const Texture& texture, const Rect& area, Color tint = kWhite);
  void fill(const Brush& brush, const Rect& area, Color color);
  void end();

  /// The GL draw calls since the last `begin`.
  [[nodiscard]] int drawCalls() const { return _drawCalls; }
  /// Goes up whenever a texture has been drawn into: what shows it must be drawn again.
  [[nodiscard]] unsigned textureChanges() const { return _textureChanges; }
  /// Waits until the GPU has done all that it was asked.
  static void finish();

 private:
  void start(unsigned framebuffer, int width, int height, bool clear);
  void add(const Brush& brush, const std::shared_ptr<const GpuImage>& image, const Rect& area, const Rect& uv,
           Color color);
  void drawBatch(const BatchList::Batch& batch);
  void applyClip(const std::optional<Rect>& clip) const;

  std::unique_ptr<Shaders> _shaders;
  BatchList _batches;
  std::vector<std::uint16_t> _indices;
  int _width = 0;
  int _height = 0;
  bool _toWindow = false;
  int _drawCalls = 0;
  unsigned _textureChanges = 0;
};

}  // namespace purr
