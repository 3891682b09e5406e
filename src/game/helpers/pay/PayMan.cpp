/*
 * Chooses a purchase helper on the first request and remembers it in app state, so later calls
 * skip `pick`. The pointer owns nothing.
 */
#include "game/helpers/pay/PayMan.h"

#include "game/helpers/Kplat.h"
#include "game/helpers/pay/PayHDebug.h"
#include "game/helpers/pay/PayHFB.h"
#include "game/helpers/pay/PayHGoogle.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Chosen {
  PayH* current = nullptr;
};

PayH& pick() {
  // All three are made whatever the platform, so `PayHGoogle` and `PayHFB` test it themselves.
  PayH& google = appState<PayHGoogle>();
  PayH& debug = appState<PayHDebug>();
  PayH& fb = appState<PayHFB>();
  if (Kplat::current() == Kplat::Facebook) return fb;
  return Kplat::current() == Kplat::Android ? google : debug;
}

}  // namespace

PayH& PayMan::current() {
  PayH*& chosen = appState<Chosen>().current;
  if (!chosen) chosen = &pick();
  return *chosen;
}

}  // namespace purr::game
