#include "game/helpers/pay/PayMan.h"

#include "game/helpers/Kplat.h"
#include "game/helpers/pay/PayHDebug.h"
#include "game/helpers/pay/PayHFB.h"
#include "game/helpers/pay/PayHGoogle.h"
#include "platform/core/Context.h"

namespace purr::game {

PayH& PayMan::current() {
  PayH& google = appState<PayHGoogle>();
  PayH& debug = appState<PayHDebug>();
  PayH& fb = appState<PayHFB>();
  if (Kplat::current() == Kplat::Facebook) return fb;
  return Kplat::current() == Kplat::Android ? google : debug;
}

}  // namespace purr::game
