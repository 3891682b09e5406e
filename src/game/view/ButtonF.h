#pragma once

#include "platform/display/SkinnedButton.h"

namespace purr::game {

/// A push button whose face its maker composes and hands to `setDefaultSkin`. It shrinks while held.
class ButtonF : public SkinnedButton {
 public:
  static constexpr double kScaleWhenDown = 0.9;

  ButtonF() { setScaleWhenDown(kScaleWhenDown); }
};

}  // namespace purr::game
