#pragma once

#include "game/helpers/pay/PayH.h"

namespace purr::game {

/// Where there is no store, a purchase completes at once: nothing is paid and no coins are credited.
class PayHDebug final : public PayH {
 public:
  void buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy) override {
    PayH::buyBag(kbuybag, owner, std::move(callbackBuy));
    finalizeBuy(kbuybag, kbuybag.coinGive);
  }
};

}  // namespace purr::game
