#pragma once

#include "platform/core/Geometry.h"

namespace purr {

/// `Cancelled` ends a touch that a scroll took over or the window lost: nothing should act on it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One report of a finger, or of the mouse while its button is down. Points are on the stage.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position;
  /// Where the last report had it; at its beginning, the same as `position`.
  Point previous;
};

}  // namespace purr
