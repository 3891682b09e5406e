#pragma once

#include "game/view/dlg/Dlg.h"

namespace purr {
class Bitmap;
}

namespace purr::game {

class CoinDebt;
class GameLoader;
class SpriteCoinTweenLinkedDialog;

/// Announces a new level and hides its reward under a picture. It shows itself once that has loaded, and
/// closes when the scratched reward has been counted out.
class DlgLevelup final : public Dlg {
 public:
  /// `levelChanged` is the number of levels gained beyond the first. The callback follows the close.
  DlgLevelup(int level, Ref<CoinDebt> reward, int levelChanged, const Lifetime& owner, Callback callback);

  /// Credits the reward.
  void close() override;

 private:
  void build() override;
  void loadPicture();
  void showReward();
  void coverReward(const Bitmap& picture);
  void payOut();

  Ref<CoinDebt> _reward;
  Callback _callback;
  Ref<GameLoader> _loader;
  Ref<SpriteCoinTweenLinkedDialog> _spriteCoinTween;
};

}  // namespace purr::game
