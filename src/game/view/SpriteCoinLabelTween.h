#pragma once

#include "game/helpers/ValueTween.h"
#include "game/view/SpriteCoinLabel.h"

namespace purr::game {

/// A coin label whose amount glides, centred on its position from its first step on.
/// Once it has left the stage, nobody hears from its number any more.
class SpriteCoinLabelTween : public SpriteCoinLabel {
 public:
  SpriteCoinLabelTween(double value, double height, std::optional<double> width = {},
                       ValueTween::Getter functionGetValue = {}, Signal<>* sourceChange = nullptr);

  void update(double value, bool fAccumulative = false) { _valueTween->update(value, fAccumulative); }
  void multiply(double percent) { _valueTween->multiply(percent); }
  void setValue(double value) { _valueTween->setValue(value); }
  void setPercentSlow(double percent) { _valueTween->setPercentSlow(percent); }
  void attachSound(Sound sound) { _valueTween->attachSound(std::move(sound)); }

  /// Where the amount is gliding to.
  [[nodiscard]] double getValue() const { return _valueTween->value(); }
  [[nodiscard]] double getValueShown() const { return _valueTween->valueShown(); }
  [[nodiscard]] ValueTween& getValueTween() const { return *_valueTween; }
  [[nodiscard]] ValueTween& getTween() const { return *_valueTween; }

  /// Anchors it at its left edge for good.
  void resetPivot() { setPivotX(0); }
  /// Shows "?" whenever the amount is, or is gliding to, 0.
  void setMysteryZero();
  void setAutoSize(AutoSize autoSize) { textField().setAutoSize(autoSize); }

  /// A glide has reached its end.
  Signal<> complete;

 private:
  Ref<ValueTween> _valueTween;
  bool _fMysteryZero = false;
};

}  // namespace purr::game
