#pragma once

#include "game/helpers/DlgHooks.h"
#include "game/helpers/pay/PayH.h"

namespace purr::game {

/// Where there is no store, a purchase says so in a native message; nothing is paid and no coins are given.
class PayHDebug final : public PayH {
 public:
  static constexpr const char* kNoStore = "Coin bags can't be bought on this computer.";

  void buyBag(const Kbuybag& /*kbuybag*/, const Lifetime& /*owner*/, OnBuy /*callbackBuy*/) override {
    DlgHooks::inst().showNative(kNoStore);
  }
};

}  // namespace purr::game
