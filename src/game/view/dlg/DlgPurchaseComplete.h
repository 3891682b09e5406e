#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

class SpriteCoinTweenLinkedDialog;
struct Kbuybag;

/// Thanks the buyer of a bag and counts its coins into the HUD; it credits none. It shows itself once the
/// bag's icon is there.
class DlgPurchaseComplete final : public Dlg {
 public:
  explicit DlgPurchaseComplete(const Kbuybag& kbuybag);

  void close() override;

 private:
  void build() override;
  void show(const Texture& icon);

  const Kbuybag& _kbuybag;
  Ref<SpriteCoinTweenLinkedDialog> _spriteCoinLabel;
};

}  // namespace purr::game
