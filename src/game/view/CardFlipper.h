#pragma once

#include "platform/display/DisplayObject.h"

namespace purr::game {

/// Turns a two-sided thing over: squashes the side that shows flat, then widens the other.
class CardFlipper final : public Owner {
 public:
  using BackBuilder = std::function<DisplayObject&()>;

  /// Both sides are `width` wide, whatever juts out of them, and must outlive the flipper.
  /// The back is built at the first flip.
  CardFlipper(DisplayObject& dobFront, double width, BackBuilder functionBuildDobBack);

  /// How each half of a flip runs.
  void setTweenFlip(Seconds duration, Transition transition);
  /// Ignored while a flip runs.
  void flip();

 private:
  void widenOtherSide();
  void endFlip();
  /// Moves a side's pivot, leaving the side where it is.
  static void hinge(DisplayObject& side, double x);

  DisplayObject* _dobCurrent;
  DisplayObject* _dobOther = nullptr;
  double _width;
  BackBuilder _functionBuildDobBack;
  Seconds _duration = 0.5s;
  Transition _transition = Transition::Linear;
  bool _fFlipping = false;
};

}  // namespace purr::game
