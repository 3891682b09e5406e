#pragma once

#include "game/view/dlg/store/StoreCard.h"

namespace purr::game {

/// The card that sells the bank's next level. It takes touches only while its price is the one that a
/// purchase would cost.
class ButtonUpgradeBank final : public StoreCard {
 public:
  explicit ButtonUpgradeBank(AssetManager& assetman);

 private:
  void showNextLevel();
  void updateTouchable();
  void confirm();
  void buy();

  Ref<AssetManager> _assetman;
};

}  // namespace purr::game
