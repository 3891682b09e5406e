#pragma once

#include "platform/core/Signal.h"

namespace purr::game {

/// The one clock behind everything that changes once a second. It starts with its first listener.
class TimerGlobalSeconds {
 public:
  /// Calls back on every tick, in the order of adding, until removed or the owner is disposed.
  static Connection addEventListener(Lifetime owner, Callback functionOnTimer);
  static void removeEventListener(const Connection& listener) { listener.disconnect(); }
};

}  // namespace purr::game
