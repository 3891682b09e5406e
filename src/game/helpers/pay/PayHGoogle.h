#pragma once

#include <map>

#include "game/helpers/pay/PayH.h"
#include "platform/billing/Billing.h"

namespace purr::game {

class SretvalPurchase;

/// Buys through the Android store. No purchase is consumed before the game server has judged it.
class PayHGoogle final : public PayH {
 public:
  void requestItemDetails(const Lifetime& owner, Callback callback) override;
  /// Does nothing until the store has been set up.
  void buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy) override;

 private:
  /// The store will not sell a bag of which an earlier purchase is still owned. That one is then found,
  /// verified and consumed, and the bag is bought again, once.
  enum class Step { Buying, FindingOwned, VerifyingOwned, ConsumingOwned, Over };

  struct Order {
    const Kbuybag* kbuybag = nullptr;
    Lifetime buyer;
    OnBuy callbackBuy;
    Step step = Step::Over;
  };

  void onCreate() override;
  void listenToStore();
  void onSetUp();
  void onProducts(const std::vector<Product>& products);

  void startPurchase();
  void onPurchaseFailed(const BillingFailure& failure);
  void onConsumeEnded();
  void buyAgain();

  void checkInventory();
  void onOwnedPurchases(const std::vector<Purchase>& purchases);
  void handle(const Purchase& purchase);
  void verify(const Purchase& purchase);
  void onVerified(const Purchase& purchase, const SretvalPurchase& answer);
  /// Whether the order waits for the server's word on this purchase.
  [[nodiscard]] bool fBlocksOrder(const Purchase& purchase) const;

  Billing* _billing = nullptr;
  bool _fReady = false;
  Order _order;
  /// The transactions that are with the server, each for as long as its answer can still come.
  std::map<std::string, Lifetime> _mptransaction_verifying;
};

}  // namespace purr::game
