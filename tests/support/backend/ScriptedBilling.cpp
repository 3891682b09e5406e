/*
 * Plays a store that logs what it is asked and reports results through signals. Most requests
 * schedule an event with `later`, and that event reads `script`, `owned` and `pending` only when
 * it runs, so changes made in between still count. Purchases carry receipts signed with a key pair
 * derived from the constructor's text. A completed purchase goes into one of the two lists, and
 * consuming takes it out.
 */
#include "support/backend/ScriptedBilling.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

namespace purr::test {
namespace {

BillingFailure unavailable() {
  return {.code = "2", .message = "The store is unavailable."};
}

// An empty view may hold a null pointer, so a literal supplies a valid address.
const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

}  // namespace

// The key buffer gets its full size up front, because libsodium writes straight into it.
ScriptedBilling::ScriptedBilling(std::string_view privateKey) : _signingKey(crypto_sign_SECRETKEYBYTES) {
  // Only a negative result is a failure; a further instance gets 1, for a library that is already
  // initialized.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // Any text serves as the key: its hash seeds the pair.
  std::array<unsigned char, crypto_sign_SEEDBYTES> seed{};
  // The same text always gives the same pair, so receipts from one instance can be checked with
  // the public key of another.
  crypto_generichash(seed.data(), seed.size(), bytesOf(privateKey), privateKey.size(), nullptr, 0);
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
  crypto_sign_seed_keypair(publicKey.data(), _signingKey.data(), seed.data());
  // Unlike a plain memset, this is not optimized away although the seed is not read again.
  sodium_memzero(seed.data(), seed.size());
  // Two digits for each byte, so 32 bytes become 64 characters.
  _publicKey = fmt::format("{:02x}", fmt::join(publicKey, ""));
}

Purchase ScriptedBilling::issue(const std::string& productId, TransactionState state) const {
  using namespace std::chrono;
  // Not the app's seeded chance: a server credits each id once, however many runs it has seen.
  std::random_device entropy;
  // Three 32-bit numbers of eight digits each make an id of 24 characters.
  const std::string id = fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
  const auto time = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Whoever checks a receipt must rebuild this text byte for byte. The state is not part of it,
  // and the time is signed as whole milliseconds; the purchase's double holds such a value
  // exactly.
  const std::string message = fmt::format("{}\n{}\n{}", productId, id, time);
  std::array<unsigned char, crypto_sign_BYTES> receipt{};
  crypto_sign_detached(receipt.data(), nullptr, bytesOf(message), message.size(), _signingKey.data());
  return {.productId = productId,
          .transactionId = id,
          .transactionTime = static_cast<double>(time),
          .receipt = fmt::format("{:02x}", fmt::join(receipt, "")),
          .state = state};
}

void ScriptedBilling::setUp(const std::string& publicKey) {
  calls.emplace_back("setUp");
  // The key is copied, as the caller's string may be gone when the event runs. A key other than
  // `_publicKey` fails the setup whatever the script says.
  later([this, publicKey] {
    if (!script.supported || script.setupFails || publicKey != _publicKey)
      return setupFailed.emit(unavailable());
    setupSucceeded.emit();
  });
}

void ScriptedBilling::loadProducts(const std::vector<std::string>& productIds) {
  calls.emplace_back("loadProducts");
  later([this, productIds] {
    if (script.productsFail) return productsFailed.emit(unavailable());
    // Filters a copy, so the script keeps its full list. Ids that the script does not know are
    // simply missing from the result.
    auto products = script.products;
    std::erase_if(products,
                  [&](const Product& product) { return std::ranges::count(productIds, product.id) == 0; });
    productsLoaded.emit(products);
  });
}

void ScriptedBilling::loadOwnedPurchases() {
  calls.emplace_back("loadOwned");
  later([this] {
    if (script.ownedPurchasesFail) return ownedPurchasesFailed.emit(unavailable());
    // Hands out a copy, so a handler may change `owned` while it goes through the purchases.
    ownedPurchasesLoaded.emit(std::vector(owned));
  });
}

// An unsupported store still logs the call, but returns false and sends no event.
bool ScriptedBilling::makePurchase(const std::string& productId) {
  calls.push_back("purchase " + productId);
  if (!script.supported) return false;
  later([this, productId] { completePurchase(productId); });
  return true;
}

// Touches only `pending`; an owned purchase stays until it is consumed.
void ScriptedBilling::finishPurchase(const Purchase& purchase) {
  calls.push_back("finish " + purchase.productId);
  std::erase_if(pending,
                [id = purchase.transactionId](const Purchase& each) { return each.transactionId == id; });
}

void ScriptedBilling::consumePurchase(const Purchase& purchase) {
  calls.push_back("consume " + purchase.productId);
  later([this, id = purchase.transactionId] { consume(&Purchase::transactionId, id); });
}

void ScriptedBilling::consumeProduct(const std::string& productId) {
  calls.push_back("consume " + productId);
  later([this, productId] { consume(&Purchase::productId, productId); });
}

// The events capture `this`, so they are scheduled through `_events`, a member of this object.
void ScriptedBilling::later(Callback event) const {
  _events.after(Seconds::zero(), std::move(event));
}

// A scripted failure comes before the check for ownership, and both come before a receipt is
// issued, so a failed purchase leaves the lists unchanged.
void ScriptedBilling::completePurchase(const std::string& productId) {
  if (script.purchaseFailure) return purchaseFailed.emit(BillingFailure(*script.purchaseFailure));
  if (std::ranges::count(owned, productId, &Purchase::productId) > 0) {
    return purchaseFailed.emit(
        {.code = BillingFailure::kAlreadyOwned, .message = "The item is already owned."});
  }
  // Only the state `Purchased` puts it into `owned`; any other puts it into `pending`.
  const Purchase purchase = issue(productId, script.purchaseState);
  (purchase.state == TransactionState::Purchased ? owned : pending).push_back(purchase);
  purchasesUpdated.emit({purchase});
}

// The member pointer lets one search serve both transaction ids and product ids. One match is
// removed at most, with `owned` searched first: a product in both lists stays in `pending` until a
// second call.
void ScriptedBilling::consume(std::string Purchase::*field, const std::string& value) {
  if (script.consumeFails) return consumeFailed.emit(unavailable());
  for (auto* list : {&owned, &pending}) {
    const auto found = std::ranges::find(*list, value, field);
    if (found == list->end()) continue;
    // Copied first, since erasing destroys the element that the signal still has to report.
    const Purchase purchase = *found;
    list->erase(found);
    return consumeSucceeded.emit(purchase);
  }
  consumeFailed.emit({.code = "8", .message = "The item is not owned."});
}

}  // namespace purr::test
