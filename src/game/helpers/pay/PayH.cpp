#include "game/helpers/pay/PayH.h"

#include "game/data/Usr.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/InGame.h"

namespace purr::game {

void PayH::requestItemDetails(const Lifetime& owner, Callback callback) {
  _callbackItemDetails = guarded(owner, std::move(callback));
}

void PayH::buyBag(const Kbuybag& /*kbuybag*/, const Lifetime& owner, OnBuy callbackBuy) {
  _callbackBuy = guarded(owner, std::move(callbackBuy));
}

void PayH::finalizeBuy(const Kbuybag& kbuybag, double coinGive) {
  // A buyer who has logged out meanwhile has the coins, and no HUD to count them into.
  if (coinGive > 0 && InGame::fNow()) DlgHooks::inst().showPurchaseComplete(kbuybag);
  if (&kbuybag == &Kbuybag::Starter) Usr::inst().fStarterBought = true;
  if (const OnBuy callback = std::exchange(_callbackBuy, {})) callback(kbuybag);
}

void PayH::reportItemDetails() const {
  if (const Callback callback = _callbackItemDetails) callback();
}

}  // namespace purr::game
