#pragma once

#include <optional>
#include <string_view>

#include "platform/billing/Billing.h"
#include "platform/core/Owner.h"

namespace purr::test {

/// A store that takes no money and does as its script says. The local backend accepts its receipts.
/// Like a real one, it remembers what is owned while the app restarts.
class ScriptedBilling final : public Billing {
 public:
  /// What the store does from now on; by default everything succeeds.
  struct Script {
    bool supported = true;
    bool setupFails = false;
    bool productsFail = false;
    bool ownedPurchasesFail = false;
    bool consumeFails = false;
    /// The products that have a local price; the others are not listed.
    std::vector<Product> products{};
    /// The state in which purchases end, unless `purchaseFailure` makes them fail.
    TransactionState purchaseState = TransactionState::Purchased;
    std::optional<BillingFailure> purchaseFailure{};
  };

  /// `privateKey`, a secret text that only the store holds, signs the receipts.
  explicit ScriptedBilling(std::string_view privateKey);

  /// The key that checks the receipts, and that `setUp` must be given: Ed25519, in hexadecimal.
  [[nodiscard]] const std::string& publicKey() const { return _publicKey; }

  /// A new purchase with a valid receipt, which the store does not hold unless it is added to a list.
  [[nodiscard]] Purchase issue(const std::string& productId,
                               TransactionState state = TransactionState::Purchased) const;

  [[nodiscard]] bool isSupported() const override { return script.supported; }
  void setUp(const std::string& publicKey) override;
  void loadProducts(const std::vector<std::string>& productIds) override;
  [[nodiscard]] std::vector<Purchase> pendingPurchases() const override { return pending; }
  void loadOwnedPurchases() override;
  bool makePurchase(const std::string& productId) override;
  void finishPurchase(const Purchase& purchase) override;
  void consumePurchase(const Purchase& purchase) override;
  void consumeProduct(const std::string& productId) override;

  Script script;
  /// Paid for and not yet consumed.
  std::vector<Purchase> owned;
  std::vector<Purchase> pending;
  /// What the app has asked for, oldest first: "setUp", "loadProducts", "loadOwned", and "purchase",
  /// "finish" or "consume" followed by a blank and the product id.
  std::vector<std::string> calls;

 private:
  void later(Callback event) const;
  void completePurchase(const std::string& productId);
  void consume(std::string Purchase::*field, const std::string& value);

  std::vector<unsigned char> _signingKey;
  std::string _publicKey;
  Owner _events;
};

}  // namespace purr::test
