/*
 * Turns each step of the chain into a getter, a setter and an end value for one tween. Position
 * and rotation go through `move`, which first notes the tween on the object as one that changes
 * where it is; scale and alpha go straight to `to` and do not count as moving.
 */
#include "platform/display/Motion.h"

#include "platform/display/Sprite3D.h"

namespace purr {

template <class T>
Motion& Motion::to(double (T::*get)() const, void (T::*set)(double), double end) {
  // Throws `std::bad_cast` when the object is no `T`, as with `rotationX` on anything but a
  // `Sprite3D`.
  T& target = dynamic_cast<T&>(_target);
  // Both lambdas hold a reference to the object, so the tween must not outlive it.
  _tween.to([&target, get] { return (target.*get)(); },
            [&target, set](double value) { (target.*set)(value); }, end);
  return *this;
}

template <class T>
Motion& Motion::move(double (T::*get)() const, void (T::*set)(double), double end) {
  _target.noteMove(_tween);
  return to(get, set, end);
}

Motion& Motion::x(double end) {
  return move(&DisplayObject::x, &DisplayObject::setX, end);
}

Motion& Motion::y(double end) {
  return move(&DisplayObject::y, &DisplayObject::setY, end);
}

Motion& Motion::scaleX(double end) {
  return to(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

Motion& Motion::scaleY(double end) {
  return to(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

Motion& Motion::rotation(double end) {
  return move(&DisplayObject::rotation, &DisplayObject::setRotation, end);
}

Motion& Motion::rotationX(double end) {
  return move(&Sprite3D::rotationX, &Sprite3D::setRotationX, end);
}

Motion& Motion::rotationY(double end) {
  return move(&Sprite3D::rotationY, &Sprite3D::setRotationY, end);
}

Motion& Motion::alpha(double end) {
  return to(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

Motion& Motion::delay(Seconds delay) {
  _tween.delay(delay);
  return *this;
}

Motion& Motion::swing(int runs) {
  // An even `runs` ends where it began, an odd one at the end value.
  _tween.repeat(runs).reverse();
  return *this;
}

Motion& Motion::onUpdate(Callback callback) {
  _tween.onUpdate(std::move(callback));
  return *this;
}

Motion& Motion::onComplete(Callback callback) {
  _tween.onComplete(std::move(callback));
  return *this;
}

}  // namespace purr
