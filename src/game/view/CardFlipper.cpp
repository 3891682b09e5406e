/*
 * Turns a card in two tweens: flip squashes the visible side to no width, then widenOtherSide
 * swaps the pointers and widens the other, and endFlip lets the next flip in. Both scale round the
 * middle, and hinge puts the pivot back to 0 afterwards.
 */
#include "game/view/CardFlipper.h"

namespace purr::game {

CardFlipper::CardFlipper(DisplayObject& dobFront, double width, BackBuilder functionBuildDobBack)
    : _dobCurrent(&dobFront), _width(width), _functionBuildDobBack(std::move(functionBuildDobBack)) {}

void CardFlipper::setTweenFlip(Seconds duration, Transition transition) {
  _duration = duration;
  _transition = transition;
}

void CardFlipper::flip() {
  if (_fFlipping) return;
  if (_dobOther == nullptr) _dobOther = &_functionBuildDobBack();
  _fFlipping = true;
  hinge(*_dobCurrent, _width / 2);
  _dobCurrent->animate(_duration, _transition).scaleX(0).onComplete(guard([this] { widenOtherSide(); }));
}

void CardFlipper::widenOtherSide() {
  hinge(*_dobCurrent, 0);
  std::swap(_dobCurrent, _dobOther);
  hinge(*_dobCurrent, _width / 2);
  _dobCurrent->setVisible(true);
  _dobCurrent->setScaleX(0);
  _dobCurrent->animate(_duration, _transition).scaleX(1).onComplete(guard([this] { endFlip(); }));
}

void CardFlipper::endFlip() {
  hinge(*_dobCurrent, 0);
  _fFlipping = false;
}

void CardFlipper::hinge(DisplayObject& side, double x) {
  // Going from pivot 0 to 100 also moves the side by 100, so at full scale it stays put.
  side.moveBy(x - side.pivot().x, 0);
  side.setPivotX(x);
}

}  // namespace purr::game
