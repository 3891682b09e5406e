/*
 * Carries a purchase through a chain of store and server events. What the store reports goes
 * through `handle` to `verify`, which asks the game server; `onVerified` then completes the
 * purchase and has the store consume it. Beside that chain, `_order` holds the latest request to
 * buy, and its step decides what a failure, a listing or the end of a consumption means for it.
 * Each transaction waiting for the server is noted in `_mptransaction_verifying`, so that repeated
 * reports do not send it twice.
 */
#include "game/helpers/pay/PayHGoogle.h"

#include <algorithm>

#include "game/Config.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/InGame.h"
#include "game/messaging/Session.h"
#include "game/messaging/SreqPurchase.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

void traceFailure(std::string_view what, const BillingFailure& failure) {
  trace("billing: {} failed ({}): {}", what, failure.code, failure.message);
}

}  // namespace

void PayHGoogle::onCreate() {
  // On other platforms `_billing` stays null and `_fReady` false, which is what the public methods
  // test.
  if (!Kplat::current().fMobile) return;
  _billing = findService<Billing>();
  if (!_billing || !_billing->isSupported()) trace("billing: not supported");
  if (!_billing) return;
  // Connected before the set-up starts, so that its outcome finds a listener however soon it
  // comes.
  listenToStore();
  _billing->setUp(service<Config>().storePublicKey);
}

void PayHGoogle::listenToStore() {
  _billing->setupSucceeded.connect(*this, [this] { onSetUp(); });
  _billing->setupFailed.connect(*this, [](const auto& failure) { traceFailure("set-up", failure); });
  _billing->productsLoaded.connect(*this, [this](const auto& products) { onProducts(products); });
  // A failure is reported as well, so that whoever waits for prices can go on with those already
  // known.
  _billing->productsFailed.connect(*this, [this](const auto&) { reportItemDetails(); });
  _billing->ownedPurchasesLoaded.connect(*this, [this](const auto& owned) { onOwnedPurchases(owned); });
  _billing->ownedPurchasesFailed.connect(*this, [this](const auto& failure) {
    traceFailure("listing purchases", failure);
    // Ends the search; otherwise a later, unrelated listing would be taken for its answer and
    // start the purchase again.
    if (_order.step == Step::FindingOwned) _order.step = Step::Over;
  });
  _billing->purchasesUpdated.connect(*this, [this](const auto& purchases) {
    for (const Purchase& purchase : purchases) handle(purchase);
  });
  _billing->purchaseFailed.connect(*this, [this](const auto& failure) { onPurchaseFailed(failure); });
  _billing->consumeSucceeded.connect(*this, [this](const Purchase& purchase) {
    trace("billing: consumed {}", purchase.productId);
    onConsumeEnded();
  });
  _billing->consumeFailed.connect(*this, [this](const auto& failure) {
    traceFailure("consuming", failure);
    onConsumeEnded();
  });
}

void PayHGoogle::onSetUp() {
  _fReady = true;
  requestItemDetails({}, {});
  checkInventory();
}

void PayHGoogle::requestItemDetails(const Lifetime& owner, Callback callback) {
  if (!_billing) return;
  PayH::requestItemDetails(owner, std::move(callback));
  _billing->loadProducts(Kbuybag::rgstid());
}

void PayHGoogle::onProducts(const std::vector<Product>& products) {
  for (const Product& product : products) {
    if (const Kbuybag* kbuybag = Kbuybag::fromID(product.id)) kbuybag->setPrice(product.priceText);
  }
  reportItemDetails();
}

void PayHGoogle::buyBag(const Kbuybag& kbuybag, const Lifetime& owner, OnBuy callbackBuy) {
  if (!_fReady) return;
  // Replaces any earlier order, whose retry is thereby given up. Verifications already under way
  // go on, since they do not depend on the order.
  _order = {&kbuybag, owner, std::move(callbackBuy), Step::Buying};
  startPurchase();
}

void PayHGoogle::startPurchase() {
  // `finalizeBuy` uses up the registered callback, perhaps for the older purchase that blocked
  // this one. Each attempt therefore registers it anew from the order's copy.
  PayH::buyBag(*_order.kbuybag, _order.buyer, _order.callbackBuy);
  const bool fStarted = _billing->makePurchase(_order.kbuybag->stid);
  trace("billing: purchase of {} started: {}", _order.kbuybag->stid, fStarted);
}

void PayHGoogle::onPurchaseFailed(const BillingFailure& failure) {
  traceFailure("purchase", failure);
  if (!failure.purchases.empty()) _billing->finishPurchase(failure.purchases.front());
  // From here on only a first attempt counts. The repeated one runs with the step at `Over`, so
  // its failure starts no new search.
  if (_order.step != Step::Buying) return;

  const bool fOwned = failure.code == BillingFailure::kAlreadyOwned;
  _order.step = fOwned ? Step::FindingOwned : Step::Over;
  if (fOwned) _billing->loadOwnedPurchases();
}

void PayHGoogle::onConsumeEnded() {
  // Reached after a failed consumption too; the repeated purchase then shows whether the store
  // still refuses the bag.
  if (_order.step == Step::ConsumingOwned) buyAgain();
}

void PayHGoogle::buyAgain() {
  // Set before the purchase starts, so that a second "already owned" failure finds `Over` and the
  // bag is not retried endlessly.
  _order.step = Step::Over;
  startPurchase();
  checkInventory();
}

void PayHGoogle::checkInventory() {
  const std::vector<Purchase> pending = _billing->pendingPurchases();
  // Transactions that the store still holds as pending come first; the owned purchases are listed
  // only when there are none.
  if (pending.empty()) return _billing->loadOwnedPurchases();
  handle(pending.front());
}

void PayHGoogle::onOwnedPurchases(const std::vector<Purchase>& purchases) {
  // With no search under way the listing serves the inventory check, which takes up one purchase
  // at a time.
  if (_order.step != Step::FindingOwned) {
    if (!purchases.empty()) handle(purchases.front());
    return;
  }
  const auto owned = std::ranges::find(purchases, _order.kbuybag->stid, &Purchase::productId);
  // No purchase of this bag is owned any more, so nothing has to be consumed before trying again.
  if (owned == purchases.end()) return buyAgain();
  _order.step = Step::VerifyingOwned;
  handle(*owned);
}

void PayHGoogle::handle(const Purchase& purchase) {
  // Unsettled purchases are left until the store reports them again. Settled ones other than
  // `Purchased` have nothing to verify and are only closed.
  switch (purchase.state) {
    case TransactionState::Purchasing:
    case TransactionState::Deferred:
      return;
    case TransactionState::Purchased:
      // One found at start-up has no session to be credited to yet.
      return InGame::when(*this, [this, purchase] { verify(purchase); });
    default:
      return _billing->finishPurchase(purchase);
  }
}

void PayHGoogle::verify(const Purchase& purchase) {
  Lifetime& verifying = _mptransaction_verifying[purchase.transactionId];
  // The same transaction can arrive both as an update and in a listing. It is dropped while the
  // session that sent it lives; after that its answer can no longer come, and it may be sent
  // again.
  if (verifying.alive()) return;
  verifying = Session::inst().lifetime();

  SreqPurchase(Kcard::Purrvana(), purchase.productId, purchase.transactionId, purchase.transactionTime,
               purchase.receipt, "android")
      .send(
          *this, [this, purchase](const SretvalPurchase& answer) { onVerified(purchase, answer); },
          [this, purchase](Failure) {
            // With the entry gone, a later report of this still unconsumed purchase can be
            // verified afresh.
            _mptransaction_verifying.erase(purchase.transactionId);
            if (fBlocksOrder(purchase)) _order.step = Step::Over;
          });
}

void PayHGoogle::onVerified(const Purchase& purchase, const SretvalPurchase& answer) {
  _mptransaction_verifying.erase(purchase.transactionId);
  // Kept in a variable because the next line changes the step, after which `fBlocksOrder` would be
  // false.
  const bool fBlocks = fBlocksOrder(purchase);
  if (fBlocks) _order.step = Step::ConsumingOwned;

  if (!answer.fSuccess) {
    DlgHooks::inst().showLabel(answer.errorMessage.value_or("Your purchase could not be verified."));
  } else if (const Kbuybag* kbuybag = Kbuybag::fromID(purchase.productId)) {
    finalizeBuy(*kbuybag, answer.coinGive);
  }
  // A refused purchase stays unconsumed, unless it blocks the order: then it is consumed all the
  // same, since the store would otherwise go on refusing the bag.
  if (answer.fSuccess || fBlocks) _billing->consumePurchase(purchase);
}

bool PayHGoogle::fBlocksOrder(const Purchase& purchase) const {
  return _order.step == Step::VerifyingOwned && purchase.productId == _order.kbuybag->stid;
}

}  // namespace purr::game
