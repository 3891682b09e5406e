/*
 * Holds the fixed table of coin bags and, apart from it, what changes during a run: the icon
 * textures and the store's prices, both in app state. Prices are keyed by a bag's address, so code
 * must pass pointers or references to the table's own entries; a copied bag would not see the
 * store's price. `getTexture` may be called before the icons are loaded, and then waits for the
 * signal that ends `loadIcons`.
 */
#include "game/helpers/pay/Kbuybag.h"

#include <algorithm>
#include <map>

#include "game/helpers/AssetScale.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Icons {
  Ref<AssetManager> assetman = make<AssetManager>();
  bool fRequested = false;
  Signal<> complete;
};

struct Prices {
  std::map<const Kbuybag*, std::string> mpkbuybag_price;
};

}  // namespace

constexpr std::array<Kbuybag, 7> Kbuybag::rg{{
    {"0_buybag", "Kitty Coin Bag", 15'000, "$1.99", true, "buycoins0"},
    {"1_buybag", "Catnip Coin Bag", 100'000, "$4.99", true, "buycoins1"},
    {"2_bugbag", "Litter of Coins", 250'000, "$9.99", true, "buycoins2"},  // so spelt in the listing
    {"3_buybag", "Fat Cat Coins", 600'000, "$19.99", true, "buycoins3"},
    {"4_buybag", "Coin Meow-ntain", 2'500'000, "$49.99", true, "buycoins4"},
    {"5_buybag", "King Cat Coins", 10'000'000, "$99.99", true, "buycoins5"},
    {"6_buybag", "Starter Coin Bag", 100'000, "$0.99", false, "buycoins1"},
}};

// These names are tied to positions, so reordering the table changes which bag each one means.
constexpr const Kbuybag& Kbuybag::Small = rg[0];
constexpr const Kbuybag& Kbuybag::Medium = rg[1];
constexpr const Kbuybag& Kbuybag::Large = rg[2];
constexpr const Kbuybag& Kbuybag::XLarge = rg[3];
constexpr const Kbuybag& Kbuybag::Giant = rg[4];
constexpr const Kbuybag& Kbuybag::King = rg[5];
constexpr const Kbuybag& Kbuybag::Starter = rg[6];

const Kbuybag* Kbuybag::fromID(std::string_view id) {
  // The view makes this a comparison of characters, not of pointers, and case counts.
  const auto* found = std::ranges::find(rg, id, &Kbuybag::stid);
  return found == rg.end() ? nullptr : found;
}

std::vector<std::string> Kbuybag::rgstid() {
  std::vector<std::string> ids(rg.size());
  std::ranges::transform(rg, ids.begin(), &Kbuybag::stid);
  return ids;
}

void Kbuybag::loadIcons(const Lifetime& owner, const Callback& callback) {
  const auto callBack = guarded(owner, callback);
  auto& icons = appState<Icons>();
  // The flag marks the request, not its end: a call made while the queue is still loading also
  // calls back at once.
  if (std::exchange(icons.fRequested, true)) return callBack();

  const URLBuilder folder{UILoader::stAssetPath(), AssetScale::stfolder(), "base", "coin_bag"};
  icons.assetman->enqueue(folder.getURL("textures.png"));
  icons.assetman->enqueue(folder.getURL("textures.xml"));
  icons.assetman->loadQueue(appOwner(), [&icons, callBack](double ratio) {
    // The loader reports progress here too; a ratio such as 0.5 is passed over, and 1 means the
    // queue has ended.
    if (ratio < 1) return;
    callBack();
    icons.complete.emit();
  });
}

void Kbuybag::getTexture(const Lifetime& owner, std::function<void(const Texture&)> callbackTexture) const {
  auto& icons = appState<Icons>();
  const auto deliver = [this, &icons, callback = std::move(callbackTexture)] {
    const Texture icon = icons.assetman->getTexture(nameTexture);
    if (icon) callback(icon);
    // False sends the caller below to wait for the signal.
    return static_cast<bool>(icon);
  };
  if (!deliver()) icons.complete.once(owner, deliver);
}

std::string Kbuybag::stPrice() const {
  // `try_emplace` inserts the list price only when there is no entry, so a price from the store is
  // kept. `Small` reads "$1.99" until `setPrice` replaces it.
  return appState<Prices>().mpkbuybag_price.try_emplace(this, stPriceList).first->second;
}

void Kbuybag::setPrice(std::string stPrice) const {
  appState<Prices>().mpkbuybag_price[this] = std::move(stPrice);
}

}  // namespace purr::game
