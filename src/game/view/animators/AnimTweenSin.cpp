/*
 * Splits the flight between two objects: a wrapper put in the child's place travels to the end
 * point and scales, while the child swings sideways inside it. Neither animation has to know about
 * the other.
 */
#include "game/view/animators/AnimTweenSin.h"

#include <stdexcept>

#include "platform/core/Numbers.h"
#include "platform/display/Container.h"

namespace purr::game {

namespace {

/// The swing is back on the line of flight this long before the end.
constexpr Seconds kStraightApproach = 0.2s;

}  // namespace

void AnimTweenSin::start(DisplayObject& spriteChild, Point pointEnd, Seconds seconds, double distance,
                         Seconds delay, double scale) {
  if (!spriteChild.parent()) throw std::logic_error("Give spriteChild a parent to call this");
  const Point pointStart = spriteChild.position();
  auto& wrapper = spriteChild.parent()->add<Container>();
  wrapper.setPosition(pointStart);
  wrapper.addChild(spriteChild).setPosition(0, 0);

  wrapper.setVisible(false);
  wrapper.after(delay, [&wrapper] { wrapper.setVisible(true); });
  wrapper.animate(seconds, Transition::EaseInOut)
      .delay(delay)
      .moveTo(pointEnd)
      .scale(scale)
      .onComplete([&wrapper] { wrapper.dispose(); });

  // The direction at right angles to the flight. From (0, 0) to (100, 0) the angle is pi + pi / 2,
  // which points to (0, -1).
  const double across = std::atan2(pointStart.y - pointEnd.y, pointStart.x - pointEnd.x) + kPi / 2;
  // One way of the swing, out or back: a flight of 1 s gives 0.4 s each.
  spriteChild.animate((seconds - kStraightApproach) / 2)
      .delay(delay)
      .moveTo(Point{std::cos(across), std::sin(across)} * distance)
      .swing(2);
}

}  // namespace purr::game
