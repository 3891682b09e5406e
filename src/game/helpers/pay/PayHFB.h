#pragma once

#include "game/helpers/pay/PayH.h"

namespace purr::game {

/// Buys through the web page that hosts the game. Whatever credits the coins lies behind the page.
class PayHFB final : public PayH {
 public:
  /// The prices arrive through the bridge; the callback is not called.
  void requestItemDetails(const Lifetime& owner, Callback callback) override;
  void buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy) override;

 private:
  void onCreate() override;
};

}  // namespace purr::game
