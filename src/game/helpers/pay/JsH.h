#pragma once

#include "game/helpers/pay/PayH.h"

namespace purr::game {

/// The bridge to the script of the web build's page. While no page is available, calls do nothing.
class JsH {
 public:
  /// Has the page log the player in, and calls back when it has. Off the web it calls back at once.
  static void init(const Lifetime& owner, Callback callback);

  static void FBLogin();
  /// Asks for the owned purchases, the first of which is then consumed.
  static void getFBPurchases();
  /// Calls back for every purchase that the page reports, until the next call. The callback may be empty.
  static void FBPurchase(const Kbuybag& kbuybag, const Lifetime& owner, PayH::OnBuy callbackBuy);
  /// Asks for the prices of all bags.
  static void requestAllItems();
};

}  // namespace purr::game
