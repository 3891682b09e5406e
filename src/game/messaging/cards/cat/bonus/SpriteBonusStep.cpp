/*
 * Lays a ring of scratch covers and puts values beneath them. Covers fly out one after another; in
 * a live step offer() lets the first one scratched become the pick and reports it by signals,
 * while replayPick() sweeps the recorded one without any. Either way _iChosen must be set before
 * showPrize() is called, and revealOthers() then clears the remaining covers.
 */
#include "game/messaging/cards/cat/bonus/SpriteBonusStep.h"

#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/Kcatvoice.h"
#include "game/card/cat/SpriteCoverSpace.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "game/messaging/cards/cat/bonus/BonusStepCat.h"
#include "game/messaging/cards/cat/bonus/Kplanet.h"
#include "game/view/SpriteCoinLabelTweenImmediate.h"
#include "platform/core/Numbers.h"

namespace purr::game {
namespace {

constexpr Point kRadiusRing{700, 430};
constexpr double kScaleCover = 0.7;
constexpr double kShareOfPlanet = 0.4;
constexpr double kHeightAmount = 120;

/// An amount that counts up, its pivot in the middle of what it shows rather than of its box.
Ref<DisplayObject> makeAmount(const ScratchImage& cover, double won) {
  auto label =
      make<SpriteCoinLabelTweenImmediate>(won, px(kHeightAmount), cover.getWidthTrue() * kScaleCover, 0.5s);
  // Takes the point halfway between the text's left and right edges: with 10 and 110 the pivot
  // lies at 60, however wide the box is.
  const auto center = [&amount = *label] {
    const TextField& text = amount.textField();
    amount.setPivot((text.x() + text.textBounds().right()) / 2, amount.localBounds().center().y);
  };
  center();
  // The text can grow wider while it counts up, so the pivot is set anew at each change.
  label->addListenerChange(*label, center);
  label->setScale(kScaleCover);
  return label;
}

}  // namespace

// The list gets its full length at once, with null covers that onCreate() fills in.
SpriteBonusStep::SpriteBonusStep(GameLoaderCat& loader, KbackgroundCat kbackground, int iStep, int cChoice,
                                 Point center)
    : _loader(loader), _kbackground(kbackground), _iStep(iStep), _center(center), _rgchoice(cChoice) {}

void SpriteBonusStep::onCreate() {
  const int cChoice = static_cast<int>(_rgchoice.size());
  // Of 4 covers, the first stands at 180 + 45 = 225 degrees, up and to the left, and the next at
  // 315, down and to the left. Of 3, without the extra 45, they stand at 240, 0 and 120. With no
  // choices the loop never divides by zero.
  for (int i = 0; i < cChoice; ++i) {
    // An angle of 0 lies straight below the middle.
    const double angle = (i + 2) * 2 * kPi / cChoice + (cChoice % 2 == 0 ? kPi / 4 : 0);
    throwCover(i, _center + px(Point{kRadiusRing.x * std::sin(angle), kRadiusRing.y * std::cos(angle)}));
  }
}

void SpriteBonusStep::throwCover(int iChoice, Point center) {
  auto& cover = add<ScratchImage>(_loader.getBitmapCover());
  // Keeps the landing place rather than the start, because showValue() puts the value there.
  _rgchoice[iChoice] = {&cover, center};
  cover.setName(std::to_string(iChoice));
  cover.setTouchable(false);
  if (_kbackground == KbackgroundCat::Space) cover.addChild(SpriteCoverSpace::makePlatform(_loader, cover));

  cover.setPivot(cover.getWidthTrue() / 2, cover.getHeightTrue() / 2);
  cover.setScale(kScaleCover);
  cover.setPosition(_center);
  cover.setAlpha(0);
  cover.animate(1s, Transition::EaseInOut)
      .moveTo(center)
      .alpha(1)
      .delay(iChoice * 0.1s)
      .onComplete([this, iChoice] { onLanded(iChoice); });
}

void SpriteBonusStep::offer(Container& parentTouch) {
  // Must be set before the first cover lands, since onLanded() passes over earlier landings and
  // does not come back to them.
  _fOffered = true;
  for (int i = 0; i < std::ssize(_rgchoice); ++i) {
    ScratchImage& cover = *_rgchoice[i].cover;
    cover.setParentTouch(parentTouch);
    cover.removeTouchListener();
    cover.select.once(*this, [this, i] { onSelect(i); });
  }
}

void SpriteBonusStep::onLanded(int iChoice) {
  if (!_fOffered) return;
  Choice& choice = _rgchoice[iChoice];
  choice.fLanded = true;
  choice.cover->setTouchable(true);
  // This cover was in the air when the pick was made, so onSelect() did not lock it.
  if (_iChosen) lock(*choice.cover);
}

void SpriteBonusStep::onSelect(int iChoice) {
  // The first pick stands for the life of the step, so a second cover begun at the same moment
  // changes nothing.
  if (_iChosen) return;
  _iChosen = iChoice;
  ScratchImage& chosen = *_rgchoice[iChoice].cover;
  chosen.complete.once(*this, [this] { complete.emit(); });
  for (const Choice& choice : _rgchoice) {
    if (choice.fLanded && choice.cover != &chosen) lock(*choice.cover);
  }
  select.emit(iChoice);
}

void SpriteBonusStep::lock(ScratchImage& cover) {
  // The callback reads _iChosen, so a cover may be locked only after a pick, as both callers make
  // sure.
  cover.setTouchableKeepListener(false, *this, [this] {
    Kcatvoice::playBonus("choice");
    PromptMan::inst().showPrompt(*_rgchoice[*_iChosen].cover, PromptMan::Side::Left);
  });
}

void SpriteBonusStep::replayPick(int iChoice) {
  // Tells showPrize() where the prize belongs and revealOthers() which cover to leave alone.
  _iChosen = iChoice;
  _rgchoice.at(iChoice).cover->autoScratch(/*fDispatchComplete=*/false);
}

DisplayObject& SpriteBonusStep::showPrize(double won) {
  // Throws if nothing has been picked yet, or if the pick lies outside the ring.
  DisplayObject& prize = showValue(_rgchoice.at(_iChosen.value()), won);
  prize.setName("prize");
  return prize;
}

void SpriteBonusStep::revealOthers(const std::vector<double>& rgwon) {
  const ScratchImage* leader = nullptr;
  for (int i = 0; i < std::ssize(_rgchoice); ++i) {
    if (i == _iChosen) continue;
    ScratchImage& cover = *_rgchoice[i].cover;
    // One cover is swept and the rest share its render texture, so they clear in step with it.
    // With 4 covers and pick 0, cover 1 leads and 2 and 3 follow.
    if (leader) {
      cover.giveRenderTexture(leader->rendertexture());
    } else {
      cover.autoScratch(/*fDispatchComplete=*/false);
      leader = &cover;
    }
    // The answer may list fewer values than there are covers; those beyond it uncover nothing.
    if (i < std::ssize(rgwon)) showValue(_rgchoice[i], rgwon[i]);
  }
}

DisplayObject& SpriteBonusStep::showValue(const Choice& choice, double won) {
  // Index 0 puts the value behind all the covers, so that scratching brings it to light.
  auto& value = addChildAt(
      won == BonusStepCat::kPlanet ? makePlanet(*choice.cover) : makeAmount(*choice.cover, won), 0);
  value.setPosition(choice.center);
  value.setAlpha(0);
  value.animate(0.1s).alpha(1);
  return value;
}

Ref<DisplayObject> SpriteBonusStep::makePlanet(const ScratchImage& cover) const {
  // The picture depends on the step, not on the choice, so all planets of one step look alike.
  // Step 9 shows the first picture again.
  auto planet = make<Image>(_loader.getTextureFromAtlas("planets", Kplanet::fromId(_iStep).nameTexture));
  planet->centerPivot();
  DisplayH::scaleToSize(*planet, cover.getWidthTrue() * kShareOfPlanet,
                        cover.getHeightTrue() * kShareOfPlanet);
  return planet;
}

}  // namespace purr::game
