#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace purr {

enum class TransactionState {
  Purchasing,
  Deferred,
  Purchased,
  Failed,
  Refunded,
  Restored,
  Removed,
  Cancelled,
  NotAllowed,
};

struct Product {
  std::string id;
  /// In the player's own currency.
  std::string priceText;
};

struct Purchase {
  std::string productId;
  std::string transactionId;
  /// Milliseconds since the Unix epoch.
  double transactionTime = 0;
  std::string receipt;
  TransactionState state = TransactionState::Purchasing;
};

struct BillingFailure {
  /// The code of a purchase that failed because the last one of that product has not been consumed.
  static constexpr const char* kAlreadyOwned = "7";

  std::string code;
  std::string message;
  std::vector<Purchase> purchases{};
};

/// A store's in-app billing: `findService<Billing>()`, null where there is no store.
/// Outcomes arrive as events on a later frame.
class Billing {
 public:
  virtual ~Billing() = default;

  [[nodiscard]] virtual bool isSupported() const = 0;
  /// Ends in `setupSucceeded` or `setupFailed`.
  virtual void setUp(const std::string& publicKey) = 0;
  /// Ends in `productsLoaded` or `productsFailed`.
  virtual void loadProducts(const std::vector<std::string>& productIds) = 0;
  /// The purchases that have begun and are neither finished nor consumed.
  [[nodiscard]] virtual std::vector<Purchase> pendingPurchases() const = 0;
  /// Ends in `ownedPurchasesLoaded` or `ownedPurchasesFailed`.
  virtual void loadOwnedPurchases() = 0;
  /// Whether buying one of that product has begun. If so it ends in `purchasesUpdated` or `purchaseFailed`.
  virtual bool makePurchase(const std::string& productId) = 0;
  /// Tells the store that the app has dealt with a purchase.
  virtual void finishPurchase(const Purchase& purchase) = 0;
  /// Uses up an owned purchase, so that it can be made again. Ends in `consumeSucceeded` or `consumeFailed`.
  virtual void consumePurchase(const Purchase& purchase) = 0;
  /// The same, for whichever purchase of that product is owned.
  virtual void consumeProduct(const std::string& productId) = 0;

  Signal<> setupSucceeded;
  Signal<const BillingFailure&> setupFailed;
  Signal<const std::vector<Product>&> productsLoaded;
  Signal<const BillingFailure&> productsFailed;
  Signal<const std::vector<Purchase>&> ownedPurchasesLoaded;
  Signal<const BillingFailure&> ownedPurchasesFailed;
  Signal<const std::vector<Purchase>&> purchasesUpdated;
  Signal<const BillingFailure&> purchaseFailed;
  Signal<const Purchase&> consumeSucceeded;
  Signal<const BillingFailure&> consumeFailed;
};

}  // namespace purr
