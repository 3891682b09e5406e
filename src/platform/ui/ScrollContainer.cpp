/*
 * Stacks items in a column inside a clipped window and scrolls by moving the column's y to minus
 * the scroll position. Drags set that position directly, while throws, the wheel and scrollTo run
 * a tween towards _glideEnd; both ways pass through setScrollPosition, which clamps it and emits
 * scrolled. One finger at a time owns a drag, and starting one stops a running glide.
 */
#include "platform/ui/ScrollContainer.h"

#include "platform/core/Context.h"
#include "platform/display/Screen.h"

namespace purr {
namespace {

/// A finger that moves less than this many stage pixels is tapping.
constexpr double kDragThreshold = 10;
constexpr double kSpeedSmoothing = 0.4;
// A release at 1000 units a second glides 1000 * 0.9 / 3 = 300 units further, unless the column
// ends sooner.
constexpr Seconds kThrowTime = 0.9s;
constexpr Seconds kWheelTime = 0.2s;
constexpr double kWindowsPerNotch = 0.2;

}  // namespace

ScrollContainer::ScrollContainer(double width, double height, double gap, double padding)
    : _window{0, 0, width, height}, _content(add<Container>()), _gap(gap), _padding(padding) {
  setClipRect(_window);
  touched.connect(*this, [this](const Touch& touch) { onTouch(touch); });
  // Off the stage it would never hear of the touch's end.
  removedFromStage.connect(*this, [this] {
    if (_drag) endDrag();
  });
}

void ScrollContainer::addItem(const Ref<DisplayObject>& item) {
  // The height so far already includes the bottom padding, which gives way to the gap. With
  // padding 10, gap 5 and items 100 high, the first sits at 10 (height 120) and the second at 120
  // - 10 + 5 = 115 (height 225).
  item->setY(_content.children().empty() ? _padding : _contentHeight - _padding + _gap);
  _contentHeight = item->y() + item->height() + _padding;
  _content.addChild(item);
}

void ScrollContainer::scrollTo(double position, Seconds duration) {
  _glide.cancel();
  _glideEnd = std::clamp(position, 0.0, maxScrollPosition());
  _glide =
      tween(duration, Transition::EaseOut)
          .to([this] { return scrollPosition(); }, [this](double now) { setScrollPosition(now); }, _glideEnd)
          .task();
}

void ScrollContainer::completeScroll() {
  if (!_glide.pending()) return;
  _glide.cancel();
  setScrollPosition(_glideEnd);
}

void ScrollContainer::setScrollPosition(double position) {
  position = std::clamp(position, 0.0, maxScrollPosition());
  // Pulling on past either end changes nothing, so it emits nothing.
  if (position == scrollPosition()) return;
  _content.setY(-position);
  scrolled.emit();
}

DisplayObject* ScrollContainer::hitLocal(Point local) {
  DisplayObject* item = Container::hitLocal(local);
  // Gaps between items count as the container itself, so a drag can start there too.
  return item || !_window.contains(local) ? item : this;
}

bool ScrollContainer::onWheel(double notches) {
  // Counts from where a running glide will end, so that quick notches add up: in a window 400
  // high, two of them move the target by 160, not by 80 from wherever the glide has got to.
  const double from = _glide.pending() ? _glideEnd : scrollPosition();
  scrollTo(from - notches * kWindowsPerNotch * _window.height, kWheelTime);
  return true;
}

void ScrollContainer::onTouch(const Touch& touch) {
  const double y = globalToLocal(touch.position).y;
  if (touch.phase == TouchPhase::Began && !_drag && maxScrollPosition() > 0) beginDrag(touch.id, y);
  if (!_drag || _drag->touchId != touch.id) return;
  if (touch.phase == TouchPhase::Moved) continueDrag(y);
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) endDrag();
}

void ScrollContainer::beginDrag(int touchId, double y) {
  _glide.cancel();
  _drag = Drag{.touchId = touchId, .startY = y, .lastY = y};
  _drag->speedometer = eachFrame([this, before = scrollPosition()](Seconds time) mutable {
    const double moved = scrollPosition() - std::exchange(before, scrollPosition());
    // At a steady 1000 units a second from rest, this reads 400, 640, then 784. A finger that
    // pauses before lifting lets it sink again, so the throw weakens.
    _drag->speed = std::lerp(_drag->speed, moved / time.count(), kSpeedSmoothing);
  });
}

void ScrollContainer::continueDrag(double y) {
  if (!_drag->scrolls) {
    if (std::abs(y - _drag->startY) * stageTransform().magnification() < kDragThreshold) return;
    _drag->scrolls = true;
    service<Screen>().claimTouch(_drag->touchId, *this);
  }
  _glide.cancel();
  // A finger going up from 300 to 280 adds 20. As lastY stays at the start until the threshold is
  // passed, the first step also makes up the distance moved before it.
  setScrollPosition(scrollPosition() + std::exchange(_drag->lastY, y) - y);
}

void ScrollContainer::endDrag() {
  const Drag drag = *std::exchange(_drag, std::nullopt);
  drag.speedometer.cancel();
  // A cubic ease-out starts at three times its average speed.
  if (drag.scrolls) scrollTo(scrollPosition() + drag.speed * kThrowTime.count() / 3, kThrowTime);
}

}  // namespace purr
