#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/render/Texture.h"

namespace purr::game {

/// A bag of coins that the platform's store sells.
struct Kbuybag {
  /// The catalogue, in the store's order.
  static const std::array<Kbuybag, 7> rg;
  static const Kbuybag &Small, &Medium, &Large, &XLarge, &Giant, &King, &Starter;

  /// Null when no bag has that product id.
  [[nodiscard]] static const Kbuybag* fromID(std::string_view id);
  /// Every product id, in the same order.
  [[nodiscard]] static std::vector<std::string> rgstid();
  /// Loads the icons, once in a run, and calls back when that has ended. Later calls call back at once.
  static void loadIcons(const Lifetime& owner = {}, const Callback& callback = {});

  /// Hands over the icon: at once, or when `loadIcons` has brought it. One that fails to load never comes.
  void getTexture(const Lifetime& owner, std::function<void(const Texture&)> callbackTexture) const;
  /// The store's localised price, or the list price until that is known.
  [[nodiscard]] std::string stPrice() const;
  void setPrice(std::string stPrice) const;

  /// The product id of the store's listing.
  const char* stid;
  const char* stName;
  /// For display only: the server decides what a purchase credits.
  double coinGive;
  const char* stPriceList;
  bool fInMenu;
  const char* nameTexture;
};

}  // namespace purr::game
