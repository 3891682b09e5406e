#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Tween.h"

namespace purr {

class DisplayObject;

/// Sets up a tween of a display object, in one expression:
/// `card.animate(1s, Transition::EaseInBack).y(bottom).onComplete(...)`.
class Motion {
 public:
  Motion(DisplayObject& target, Tween& tween) : _target(target), _tween(tween) {}

  Motion& x(double end);
  Motion& y(double end);
  Motion& moveTo(Point end) { return x(end.x).y(end.y); }
  Motion& scaleX(double end);
  Motion& scaleY(double end);
  Motion& scale(double end) { return scaleX(end).scaleY(end); }
  Motion& rotation(double end);
  /// These two need a `Sprite3D`.
  Motion& rotationX(double end);
  Motion& rotationY(double end);
  Motion& alpha(double end);

  Motion& delay(Seconds delay);
  /// There and back, `runs` ways in all.
  Motion& swing(int runs = Tween::kForever);
  Motion& onUpdate(Callback callback);
  /// The callback's owner is the moving object.
  Motion& onComplete(Callback callback);

  [[nodiscard]] Task task() const { return _tween.task(); }

 private:
  template <class T>
  Motion& to(double (T::*get)() const, void (T::*set)(double), double end);
  /// The same, for a number that says where the object is.
  template <class T>
  Motion& move(double (T::*get)() const, void (T::*set)(double), double end);

  DisplayObject& _target;
  Tween& _tween;
};

}  // namespace purr
