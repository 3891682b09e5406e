#pragma once

#include "platform/core/Owner.h"

namespace purr::game {

/// Ties dialogs, forms and flying coins to the account that is playing, so that a logout or login ends them.
class ScreenScope {
 public:
  /// Makes `screen` the owner of all that is adopted from now on, for as long as it lives.
  static void setScreen(Owner& screen);
  /// Hands `object` to the game screen, or to the app while there is none.
  static void adopt(Owner& object);
};

}  // namespace purr::game
