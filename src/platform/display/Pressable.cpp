/*
 * Follows one touch from its beginning and triggers when it ends over the button. `_touchId` holds
 * that touch and reports of others are passed over; leaving the stage or a change of `enabled`
 * clears it, so the rest of the touch does nothing.
 */
#include "platform/display/Pressable.h"

#include "platform/core/Context.h"
#include "platform/display/Screen.h"

namespace purr {

Pressable::Pressable() {
  touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
  removedFromStage.connect(*this, [this] { release(); });
}

void Pressable::setEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) == enabled) return;
  release();
  showState();
}

DisplayObject* Pressable::hitLocal(Point local) {
  return touchArea().contains(local) ? this : nullptr;
}

void Pressable::onTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began && _enabled && !_touchId) _touchId = touch.id;
  // An empty `_touchId` equals no id, so a disabled button returns here.
  if (_touchId != touch.id) return;

  // Asking the screen also notices a dialog that has opened over it meanwhile.
  const bool onIt = service<Screen>().hitTest(touch.position) == this;
  if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
    setDown(onIt);
    return;
  }
  // Released before triggering, so a listener finds the button up and free for a new touch. A
  // cancelled touch stops at this.
  release();
  if (touch.phase == TouchPhase::Ended && onIt) trigger();
}

void Pressable::trigger() {
  if (!_enabled || !stage()) return;
  const Stage& pressedOn = *stage();  // a listener may well close it
  triggered.emit();
  pressedOn.triggered.emit();
}

void Pressable::release() {
  _touchId.reset();
  setDown(false);
}

void Pressable::setDown(bool down) {
  if (std::exchange(_down, down) != down) showState();
}

}  // namespace purr
