#pragma once

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

namespace purr {

/// Turns real time into whole frames.
class FramePacer {
 public:
  /// A slow machine keeps the game's speed with this many steps to a picture. A longer stall is forgotten.
  static constexpr int kMaxSteps = 4;

  /// The steps that are due now that `elapsed` more has passed.
  [[nodiscard]] int advance(Seconds elapsed) {
    _owed = std::min(_owed + elapsed, kFrameTime * kMaxSteps);
    const int steps = toInt(_owed / kFrameTime);
    _owed -= kFrameTime * steps;
    return steps;
  }

  [[nodiscard]] Seconds untilNextStep() const { return kFrameTime - _owed; }

 private:
  Seconds _owed = kFrameTime;
};

}  // namespace purr
