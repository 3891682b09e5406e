#include "game/helpers/pay/PayHFB.h"

#include "game/helpers/Kplat.h"
#include "game/helpers/pay/JsH.h"

namespace purr::game {

void PayHFB::onCreate() {
  // The page knows the player's currency once they are logged in.
  if (Kplat::current() == Kplat::Facebook) JsH::init(*this, [this] { requestItemDetails({}, {}); });
}

void PayHFB::requestItemDetails(const Lifetime& owner, Callback callback) {
  PayH::requestItemDetails(owner, std::move(callback));
  JsH::requestAllItems();
}

void PayHFB::buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy) {
  PayH::buyBag(kbuybag, owner, callbackBuy);
  JsH::FBPurchase(kbuybag, owner, std::move(callbackBuy));
}

}  // namespace purr::game
