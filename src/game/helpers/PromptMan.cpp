/*
 * Hangs an arrow on a target as a child with a fixed name, which is how a prompt already there is
 * found again. showPrompt works out the pose from the target's bounds and sets up the bounce
 * before adding the arrow. removePrompt fades the arrow and records the target weakly, and that
 * record makes later showPrompt calls do nothing.
 */
#include "game/helpers/PromptMan.h"

#include "game/data/TourneyH.h"
#include "game/helpers/SharedUI.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"

namespace purr::game {

namespace {

using Side = PromptMan::Side;

constexpr Seconds kSwingTime = 0.5s;
constexpr Seconds kFadeTime = 0.3s;

struct Pose {
  Point position;
  double rotation = 0;
};

/// The picture points up.
Pose poseOf(Side side, const Rect& target, const Rect& arrow) {
  if (side == Side::Top) return {{target.width / 2, -arrow.height}, kPi};
  if (side == Side::Right) return {{target.width + arrow.width / 2, target.height / 2}, -kPi / 2};
  if (side == Side::Left) return {{-arrow.width, target.height / 2}, kPi / 2};
  return {{target.width / 2, target.height + arrow.height}, 0};
}

void bounceWhileOnStage(Image& arrow, Side side) {
  const bool fVertical = side == Side::Top || side == Side::Bottom;
  // The resting place is read once here, so the position must be final before this call.
  const Point rest = arrow.position();
  // Without offsets, a Top arrow 40 high rests at y -40 and swings to -60; a Bottom one under a
  // target 100 high rests at 140 and swings to 120.
  const Point end = rest - (fVertical ? Point{0, arrow.height() / 2} : Point{arrow.width() / 2, 0});
  // A return to the stage starts again from rest, as the cancelled bounce may have stopped midway.
  arrow.addedToStage.connect(arrow, [&arrow, rest, end] {
    arrow.setPosition(rest);
    const Task bounce = arrow.animate(kSwingTime, Transition::EaseInOut).moveTo(end).swing().task();
    arrow.removedFromStage.once(arrow, [bounce] { bounce.cancel(); });
  });
}

}  // namespace

PromptMan& PromptMan::inst() {
  return appState<PromptMan>();
}

void PromptMan::showPrompt(Container& target, Side side, double scale, double dx, double dy) const {
  if (TourneyH::inst().fTourneyMode || target.childByName(kNameArrow) || fDismissed(target)) return;

  const auto arrow = make<Image>(SharedUI::getTexture("Button_Arrow"));
  arrow->setName(kNameArrow);
  arrow->setScale(scale);
  arrow->setPivot(arrow->width() / 2, arrow->height() / 2);
  const Pose pose = poseOf(side, target.bounds(), arrow->bounds());
  arrow->setPosition(pose.position + Point{dx, dy});
  arrow->setRotation(pose.rotation);
  bounceWhileOnStage(*arrow, side);
  target.addChild(arrow);
}

void PromptMan::removePrompt(Container& target) {
  DisplayObject* arrow = target.childByName(kNameArrow);
  // A target without an arrow is not recorded, so it can still be prompted later.
  if (!arrow) return trace("Warning: removing prompt not there");

  arrow->animate(kFadeTime).alpha(0).onComplete([arrow] { arrow->dispose(); });
  std::erase_if(_rgdobDismissed, [](const Weak<Container>& dismissed) { return !dismissed; });
  _rgdobDismissed.emplace_back(target);
}

bool PromptMan::fDismissed(const Container& target) const {
  return std::ranges::find(_rgdobDismissed, &target, &Weak<Container>::get) != _rgdobDismissed.end();
}

}  // namespace purr::game
