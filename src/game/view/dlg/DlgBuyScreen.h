#pragma once

#include "game/view/dlg/DlgTabs.h"

namespace purr::game {

class Kcoinpromo;
struct Kbuybag;

/// The store: coin bags, promotions and the bank's upgrade, a page each. It shows itself.
class DlgBuyScreen final : public DlgTabs {
 public:
  explicit DlgBuyScreen(AssetManager& assetman) : DlgTabs(assetman) {}

 private:
  void build() override;
  void buildBags();
  void buildPromotions();
  /// Puts the upgrade card on its page, at a place in stage units.
  Container& buildButtonUpgradeBank(double x, double y);
  void promptUpgrade(Container& card, Container& faceTab, BuyTab& tab);
  void buy(const Kbuybag& kbuybag);
  void take(Kcoinpromo& kcoinpromo);

  Ref<Container> _spriteBuyCoins = make<Container>();
  Ref<Container> _spriteFreeCoins = make<Container>();
  Ref<Container> _spriteUpgrades = make<Container>();
};

}  // namespace purr::game
