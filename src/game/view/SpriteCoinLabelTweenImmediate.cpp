/*
 * Joins a coin label to a tween that counts up, and recentres the label as the number changes.
 */
#include "game/view/SpriteCoinLabelTweenImmediate.h"

namespace purr::game {

SpriteCoinLabelTweenImmediate::SpriteCoinLabelTweenImmediate(double value, double height,
                                                             std::optional<double> width, Seconds delay,
                                                             double percentSlow)
    : SpriteCoinLabel(value, height, width),
      _valueTween(make<ValueTweenImmediate>(value, textField(), delay, percentSlow)) {
  adopt(_valueTween);
  // The base constructor has written the full amount, which must not show before the count begins.
  textField().setText("0");
  _valueTween->change.connect(*this, [this] { recenter(); });
  removedFromStage.once(*this, [this] { _valueTween->disconnectAll(); });
}

}  // namespace purr::game
