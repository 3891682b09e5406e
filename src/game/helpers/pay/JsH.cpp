/*
 * Exchanges messages with the hosting page: requests go out by function name through `callPage`,
 * and the page answers later by calling one of the handlers exposed in `init`. Nothing ties an
 * answer to its request, so the login and buy callbacks wait in app state, one slot each. A login
 * leads, after a delay, to a listing of purchases, whose first entry goes back to the page to be
 * consumed.
 */
#include "game/helpers/pay/JsH.h"

#include <fmt/format.h>

#include "game/helpers/DebugMode.h"
#include "game/helpers/DlgHooks.h"
#include "game/helpers/FBH.h"
#include "game/helpers/Guarded.h"
#include "platform/page/Page.h"

namespace purr::game {
namespace {

constexpr Seconds kDelayLogin = 2s;
constexpr Seconds kDelayGetPurchases = 5s;

struct Callbacks {
  Callback login;
  PayH::OnBuy buy;
};

void callPage(const std::string& function, const std::vector<Json>& arguments = {}) {
  if (auto* page = findService<Page>(); page && page->isAvailable()) page->call(function, arguments);
}

/// Null when the item names no bag.
const Kbuybag* bagOf(const Json& item) {
  return Kbuybag::fromID(item["product_id"].text().value_or(""));
}

void onLogin(const Json& answer, const Json& /*unused*/) {
  // The id may stand at the top level or inside the login response. A numeric one is written out
  // as its digits, so 42 becomes "42"; one that is neither number nor text becomes an empty
  // string.
  const Json id = answer.has("id") ? answer["id"] : answer["authResponse"]["userID"];
  FBH::id() = id.isNumber() ? id.dump() : id.text().value_or("");
  if (const Callback callback = appState<Callbacks>().login) callback();
  appOwner().after(kDelayGetPurchases, JsH::getFBPurchases);
}

void onRequestItems(const Json& answer, const Json& /*unused*/) {
  for (const Json& product : answer["data"].elements()) {
    const Kbuybag* kbuybag = bagOf(product);
    if (const auto price = product["price"].text(); kbuybag && price) kbuybag->setPrice(*price);
  }
}

void onPurchase(const Json& purchase, const Json& consumption) {
  // Null passes as success, so a purchase reported without any consumption still reaches the
  // buyer.
  if (!consumption.isNull() && !consumption["success"].boolean()) {
    return DlgHooks::inst().showLabel("There was an error consuming this item");
  }
  // A copy, because the callback may start another purchase, which replaces the stored one while
  // this one runs.
  const PayH::OnBuy callback = appState<Callbacks>().buy;
  if (const Kbuybag* kbuybag = bagOf(purchase); kbuybag && callback) callback(*kbuybag);
}

void onGetPurchases(const Json& answer, const Json& /*unused*/) {
  const Json purchase = answer["data"].at(0);
  if (const Kbuybag* kbuybag = bagOf(purchase)) {
    callPage("FBConsume", {kbuybag->stid, purchase["purchase_token"], purchase, true});
  }
}

}  // namespace

void JsH::init(const Lifetime& owner, Callback callback) {
  if (Kplat::current() != Kplat::Facebook || DebugMode::fSkipJS()) return callback();

  if (auto* page = findService<Page>()) {
    page->expose("onLogin", appOwner(), onLogin);
    page->expose("onRequestItems", appOwner(), onRequestItems);
    page->expose("onPurchase", appOwner(), onPurchase);
    page->expose("onGetPurchases", appOwner(), onGetPurchases);
  }
  // Stored before the login is requested, since `onLogin` reads this slot when the page answers.
  appState<Callbacks>().login = guarded(owner, std::move(callback));
  appOwner().after(kDelayLogin, FBLogin);
}

void JsH::FBLogin() {
  callPage("FBLogin");
}

void JsH::getFBPurchases() {
  callPage("FBGetPurchases");
}

void JsH::FBPurchase(const Kbuybag& kbuybag, const Lifetime& owner, PayH::OnBuy callbackBuy) {
  appState<Callbacks>().buy = guarded(owner, std::move(callbackBuy));
  callPage("FBPurchase", {kbuybag.stid, true});
}

void JsH::requestAllItems() {
  callPage("FBRequestItems", {fmt::to_string(fmt::join(Kbuybag::rgstid(), ","))});
}

}  // namespace purr::game
