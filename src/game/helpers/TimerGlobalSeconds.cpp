/*
 * Relays a one-second timer through a signal held in app state, so that listeners added at
 * different moments share the same ticks.
 */
#include "game/helpers/TimerGlobalSeconds.h"

#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Clock final : Owner {
  Clock() {
    every(1s, [this] { tick.emit(); });
  }

  Signal<> tick;
};

}  // namespace

Connection TimerGlobalSeconds::addEventListener(Lifetime owner, Callback functionOnTimer) {
  return appState<Clock>().tick.connect(std::move(owner), std::move(functionOnTimer));
}

}  // namespace purr::game
