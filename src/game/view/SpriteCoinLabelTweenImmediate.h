#pragma once

#include "game/helpers/ValueTweenImmediate.h"
#include "game/view/SpriteCoinLabel.h"

namespace purr::game {

/// A coin label that counts from 0 up to its amount. Given a pivot, it keeps itself centred.
class SpriteCoinLabelTweenImmediate : public SpriteCoinLabel {
 public:
  SpriteCoinLabelTweenImmediate(double value, double height, std::optional<double> width = {},
                                Seconds delay = 0s, double percentSlow = 1);

  /// Calls back on every step of the count.
  void addListenerChange(Lifetime owner, Callback callback) {
    _valueTween->change.connect(std::move(owner), std::move(callback));
  }

 private:
  Ref<ValueTween> _valueTween;
};

}  // namespace purr::game
