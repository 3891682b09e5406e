#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr::game {

class CoinDebt;
class SpriteCoinTweenLinkedDialog;

/// Counts the coins collected from the bank into the HUD's total, then closes. It shows itself.
class DlgFinalCollect final : public Dlg {
 public:
  explicit DlgFinalCollect(Ref<CoinDebt> coins);

  /// Credits all the coins, however far the count has come.
  void close() override;

 private:
  void build() override;

  Ref<CoinDebt> _coins;
  Ref<SpriteCoinTweenLinkedDialog> _spriteCoinTween;
  Connection _closeOnComplete;
};

}  // namespace purr::game
