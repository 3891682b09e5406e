#pragma once

#include "game/view/SpriteCoinLabelTween.h"

namespace purr::game {

/// The amount that a dialog pays: it drains to 0 while coins fly to the HUD's total.
class SpriteCoinTweenLinkedDialog : public SpriteCoinLabelTween {
 public:
  SpriteCoinTweenLinkedDialog(double value, double height, std::optional<double> width = {},
                              double percentSlow = 0.2, double dxOffsetCoin = 0, double scaleCoin = 1);

  /// Starts the drain; `complete` follows, unless the amount is 0. With the link, the HUD counts along.
  void startCoinTotalTween(bool fDispatchTweenLink = true);
  /// Ends a drain that has not completed, at once. Call it before the label leaves the stage.
  void finish();

 private:
  double _dxOffsetCoin;
  double _scaleCoin;
  bool _fDraining = true;
  bool _fStreaming = false;
};

}  // namespace purr::game
