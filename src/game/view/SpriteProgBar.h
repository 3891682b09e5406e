#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace purr::game {

/// The loading bar: its fill is cut, not squeezed, to the percentage.
class SpriteProgBar : public Container {
 public:
  SpriteProgBar(const Texture& textureBg, const Texture& textureFill, Point pointOffsetTextureFill = {});

  void updatePercent(double percent);
  /// Shows the percentage as a number too.
  void addLabel();

 private:
  void placeLabel();

  Texture _textureFill;
  Image& _imageBg;
  Image& _imageFill;
  Ref<TextField> _label;
};

}  // namespace purr::game
