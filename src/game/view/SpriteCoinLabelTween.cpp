/*
 * Couples a coin label to a `ValueTween` that writes its amount, and passes the tween's completion
 * on as its own.
 */
#include "game/view/SpriteCoinLabelTween.h"

namespace purr::game {

SpriteCoinLabelTween::SpriteCoinLabelTween(double value, double height, std::optional<double> width,
                                           ValueTween::Getter functionGetValue, Signal<>* sourceChange)
    : SpriteCoinLabel(value, height, width),
      _valueTween(make<ValueTween>(value, textField(), std::move(functionGetValue), sourceChange)) {
  adopt(_valueTween);
  // Any pivot but 0 asks to be centred.
  setPivotX(width.value_or(-1) / 2);

  // The "?" must be in place before `recenter` measures the label. Without a width the pivot is
  // -0.5 until then, a mere non-zero mark.
  _valueTween->change.connect(*this, [this] {
    if (_fMysteryZero && getValue() == 0) textField().setText("?");
    recenter();
  });
  _valueTween->complete.connect(*this, [this] { complete.emit(); });
  removedFromStage.once(*this, [this] { _valueTween->disconnectAll(); });
}

void SpriteCoinLabelTween::setMysteryZero() {
  _fMysteryZero = true;
  // An amount that is 0 already gets its "?" here, without waiting for a change.
  if (textField().text() == "0") textField().setText("?");
}

}  // namespace purr::game
