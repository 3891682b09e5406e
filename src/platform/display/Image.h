#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace purr {

/// Shows a texture at its size. With a missing texture it is an invisible point.
class Image : public DisplayObject {
 public:
  explicit Image(Texture texture = {}) : _texture(std::move(texture)) {}

  [[nodiscard]] const Texture& texture() const { return _texture; }
  /// Its unscaled size follows the new texture.
  void setTexture(const Texture& texture) { change(_texture, texture); }

  /// What the texture's colours are multiplied by.
  [[nodiscard]] Color color() const { return _color; }
  void setColor(Color color) { change(_color, color); }

  /// Makes it a nine-slice image: its own scale stretches only `center`, and the borders keep their size.
  void setScale9Grid(const Rect& center) { change(_grid, center); }

  [[nodiscard]] Rect localBounds() const override { return {0, 0, _texture.width(), _texture.height()}; }

 protected:
  void paint(Painter& painter, const Brush& brush) override;

 private:
  Texture _texture;
  Color _color = kWhite;
  std::optional<Rect> _grid;
};

}  // namespace purr
