#pragma once

#include "game/helpers/pay/PayH.h"

namespace purr::game {

/// Picks the purchase helper of the platform.
class PayMan {
 public:
  /// The first call makes the helpers, which sets the platform's store up, and picks the one for the run.
  static PayH& current();
};

}  // namespace purr::game
