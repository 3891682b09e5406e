/*
 * Holds the skin in an inner container and scales that about its middle, leaving the skin's own
 * transform alone.
 */
#include "platform/display/SkinnedButton.h"

namespace purr {

SkinnedButton::SkinnedButton() : _face(add<Container>()) {}

void SkinnedButton::setDefaultSkin(const Ref<DisplayObject>& skin) {
  _face.disposeChildren();
  _face.addChild(skin);
}

void SkinnedButton::showState() {
  _face.centerPivot();
  _face.setPosition(_face.pivot());
  _face.setScale(isDown() ? _scaleWhenDown : 1);
}

}  // namespace purr
