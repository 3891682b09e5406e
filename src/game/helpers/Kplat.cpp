/*
 * Keeps the running platform, Windows until `init` has run; a configured platform overrides the
 * detected one, and detection itself yields only Android or Windows.
 */
#include "game/helpers/Kplat.h"

#include "game/Config.h"
#include "platform/core/Context.h"
#include "platform/runtime/Runtime.h"

namespace purr::game {
namespace {

struct Running {
  Kplat kplat = Kplat::Windows;
};

}  // namespace

void Kplat::init() {
  const Kplat detected = service<Runtime>().version().starts_with("AND") ? Android : Windows;
  appState<Running>().kplat = service<Config>().platform.value_or(detected);
}

Kplat Kplat::current() {
  return appState<Running>().kplat;
}

}  // namespace purr::game
