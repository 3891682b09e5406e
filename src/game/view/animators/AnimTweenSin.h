#pragma once

#include "platform/display/DisplayObject.h"

namespace purr::game {

/// A flight to a point, swinging `distance` to one side and shrinking to `scale` on the way.
class AnimTweenSin {
 public:
  /// Hides `spriteChild` for the delay, flies it and disposes it. Throws when it has no parent.
  static void start(DisplayObject& spriteChild, Point pointEnd, Seconds seconds = 1s, double distance = 10,
                    Seconds delay = 0s, double scale = 1);
};

}  // namespace purr::game
