#pragma once

#include "game/helpers/ValueTween.h"

namespace purr::game {

/// A number that counts from 0 up to one value, at once or after a delay.
class ValueTweenImmediate : public ValueTween {
 public:
  ValueTweenImmediate(double value, TextField& textfield, Seconds delay = 0s, double percentSlow = 1)
      : ValueTween(
            0, textfield, [value] { return value; }, nullptr, percentSlow) {
    if (delay > 0s) {
      after(delay, [this] { update(); });
    } else {
      update();
    }
  }
};

}  // namespace purr::game
