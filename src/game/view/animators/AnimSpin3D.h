#pragma once

#include "platform/display/Sprite3D.h"

namespace purr::game {

/// A random tumble about three axes.
class AnimSpin3D {
 public:
  /// Spins `sprite` until it leaves the stage.
  static void start(Sprite3D& sprite);
};

}  // namespace purr::game
