/*
 * Shows one of three faces, chosen anew whenever the hover or the button's state changes.
 */
#include "platform/native/SimpleButton.h"

namespace purr {

SimpleButton::SimpleButton(const Ref<DisplayObject>& up, const Ref<DisplayObject>& over,
                           const Ref<DisplayObject>& down)
    : _upFace(addChild(up)), _overFace(addChild(over)), _downFace(addChild(down)) {
  showFace();
}

bool SimpleButton::onHover(bool over) {
  _over = over;
  showFace();
  return enabled();
}

void SimpleButton::showFace() {
  // A disabled button rests on its first face, but `_over` is still tracked for when it is
  // enabled.
  const DisplayObject& resting = _over && enabled() ? _overFace : _upFace;
  const DisplayObject& shown = isDown() ? _downFace : resting;
  for (DisplayObject* face : {&_upFace, &_overFace, &_downFace}) face->setVisible(face == &shown);
}

}  // namespace purr
