#pragma once

#include "platform/display/Container.h"

namespace purr {

/// A container that also turns about its x and y axes, seen in perspective from before the stage's middle.
class Sprite3D : public Container {
 public:
  [[nodiscard]] double rotationX() const { return _rotationX; }
  [[nodiscard]] double rotationY() const { return _rotationY; }
  void setRotationX(double radians) { change(_rotationX, radians); }
  void setRotationY(double radians) { change(_rotationY, radians); }

  [[nodiscard]] Matrix transform() const override;

 private:
  double _rotationX = 0;
  double _rotationY = 0;
};

}  // namespace purr
