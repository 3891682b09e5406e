/*
 * Shows an amount that glides to its target instead of jumping. update sets the target _value,
 * startGlide moves _valueShown towards it, and onChange writes the rounded amount and emits change
 * at each step. A linked tween starts no glide for this: it follows the other's steps until that
 * one completes.
 */
#include "game/helpers/ValueTween.h"

#include "game/data/Settings.h"
#include "game/helpers/DisplayH.h"

namespace purr::game {

namespace {

constexpr Seconds kGlideTime = 0.5s;

/// An amount that the server left out counts as none, lest every later glide start from NaN.
double orZero(double value) {
  return std::isfinite(value) ? value : 0;
}

}  // namespace

ValueTween::ValueTween(double value, TextField& textfield, Getter functionGetValue, Signal<>* sourceChange,
                       double percentSlow)
    : _value(orZero(value)),
      _valueShown(_value),
      _valueWritten(_value),
      _percentSlow(percentSlow),
      _textfield(textfield),
      _functionGetValue(std::move(functionGetValue)) {
  if (sourceChange) sourceChange->connect(*this, [this] { update(); });
}

void ValueTween::update(double value, bool fAccumulative) {
  // NaN means that the getter is asked; without a getter nothing happens.
  if (std::isnan(value)) {
    if (!_functionGetValue) return;
    _value = orZero(_functionGetValue());
  } else {
    const double target = orZero(fAccumulative ? _value + value : value);
    // The same target again leaves a running glide and its sound alone.
    if (target == _value) return;
    _value = target;
  }
  startGlide();
}

void ValueTween::startGlide() {
  _channel.stop();
  if (_sound && !Settings::inst().fMuteSound && !disposed()) _channel = _sound.play(Sound::kForever);

  _glide.cancel();
  // Starts from what shows now, so a new target in mid-glide causes no jump. A _percentSlow of 0.5
  // makes it last one second.
  _glide = tween(kGlideTime / _percentSlow, Transition::EaseOut)
               .to(_valueShown, _value)
               .onUpdate([this] { onChange(); })
               .onComplete([this] {
                 _channel.stop();
                 dispatchComplete();
               })
               .task();
}

void ValueTween::setValue(double value) {
  _channel.stop();
  _value = _valueShown = orZero(value);
  onChange();
}

void ValueTween::onChange() {
  // Must come before _valueWritten is overwritten. A fall from 100 to 90 in one step gives 10,
  // which a linked tween adds to its own amount.
  _dvalue = _valueWritten - _valueShown;
  _valueWritten = roundHalfUp(_valueShown);
  if (_textfield) _textfield->setText(DisplayH::formatInteger(_valueWritten));
  change.emit();
}

void ValueTween::link(ValueTween& other, Callback callbackEnd) {
  const Connection steps = other.change.connect(*this, [this, &other] {
    _value += other.dvalue();
    _valueShown = _value;
    onChange();
  });
  other._linkEnds.emplace_back(guard([steps, callbackEnd = std::move(callbackEnd)] {
    steps.disconnect();
    callbackEnd();
  }));
}

void ValueTween::dispatchComplete() {
  // Taken first: a listener may close the dialog, which drops them, and the links must still end.
  const std::vector<Callback> linkEnds = std::exchange(_linkEnds, {});
  complete.emit();
  for (const Callback& end : linkEnds) end();
}

void ValueTween::disconnectAll() {
  change.disconnectAll();
  complete.disconnectAll();
  // These links are dropped without running their ends.
  _linkEnds.clear();
}

}  // namespace purr::game
