#pragma once

#include <vector>

#include "platform/audio/Sound.h"
#include "platform/core/Numbers.h"
#include "platform/core/Signal.h"
#include "platform/display/TextField.h"

namespace purr::game {

/// A number in a text field that glides to each new value. Make one with `own<ValueTween>(...)`.
class ValueTween : public Owner {
 public:
  using Getter = std::function<double()>;

  /// Leaves the field's text as it is. Each `sourceChange` updates the number through the getter.
  ValueTween(double value, TextField& textfield, Getter functionGetValue = {},
             Signal<>* sourceChange = nullptr, double percentSlow = 1);

  /// Where it is gliding to, or rests.
  [[nodiscard]] double value() const { return _value; }
  [[nodiscard]] double valueShown() const { return _valueShown; }
  /// By how much the last step lowered it.
  [[nodiscard]] double dvalue() const { return _dvalue; }

  /// Glides to `value`, or by it; without one, to what the getter gives.
  void update(double value = kNaN, bool fAccumulative = false);
  void multiply(double percent) { update(_value * percent); }
  /// Jumps there. A running glide still goes on to its own end.
  void setValue(double value);

  /// Later glides last half a second divided by this.
  void setPercentSlow(double percentSlow) { _percentSlow = percentSlow; }
  /// What later glides loop, unless sound is muted.
  void attachSound(Sound sound) { _sound = std::move(sound); }
  void pause() const { _glide.setPaused(true); }
  void unpause() const { _glide.setPaused(false); }

  /// Rises by each step that `other` falls, until that completes. The callback ends with this number.
  void link(ValueTween& other, Callback callbackEnd);
  /// One step: shows `valueShown` and announces it.
  void onChange();
  /// Sends `complete`, then ends the links that other numbers hold on this one.
  void dispatchComplete();
  /// Drops every listener, links included.
  void disconnectAll();

  Signal<> change;
  /// A glide has reached its end.
  Signal<> complete;

 protected:
  void onDispose() override { _channel.stop(); }

 private:
  void startGlide();

  double _value;
  double _valueShown;
  double _valueWritten;
  double _dvalue = 0;
  double _percentSlow;
  Weak<TextField> _textfield;
  Getter _functionGetValue;
  Task _glide;
  std::vector<Callback> _linkEnds;
  Sound _sound;
  SoundChannel _channel;
};

}  // namespace purr::game
