#pragma once

#include "game/helpers/pay/Kbuybag.h"
#include "platform/core/Owner.h"

namespace purr::game {

/// Buys coin bags. Each platform's store has a subclass; `PayMan` picks one.
class PayH : public Owner {
 public:
  using OnBuy = std::function<void(const Kbuybag&)>;

  /// Asks the store for its localised prices.
  virtual void requestItemDetails(const Lifetime& owner, Callback callback);
  /// Starts a purchase, and calls back if it completes before the next one starts. The callback may be empty.
  virtual void buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy);

 protected:
  /// Completes a purchase for which the player was given `coinGive` coins.
  void finalizeBuy(const Kbuybag& kbuybag, double coinGive);
  void reportItemDetails() const;

 private:
  OnBuy _callbackBuy;
  Callback _callbackItemDetails;
};

}  // namespace purr::game
