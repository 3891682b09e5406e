#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

namespace purr::game {

/// A throw under gravity.
class AnimGravity {
 public:
  /// Moves `dob` by these steps a frame, and disposes it below `dyDestroy`, or else below the stage.
  static void start(DisplayObject& dob, double dy = 0, double dx = 0, std::optional<double> dyDestroy = {},
                    double ay = 1);
};

}  // namespace purr::game
