/*
 * Runs the bonus game as a chain of steps over the card's overlay. Once the atlas is loaded,
 * recorded steps replay on timers; without a record, or when the record is unfinished, the steps
 * are live, and the server is asked first for the number of choices and then for the value of the
 * pick. Both paths share _iStepCurrent, show the prize through showPrize() and presentPrize(), and
 * finish in end().
 */
#include "game/messaging/cards/cat/bonus/SpriteBonusCat.h"

#include <stdexcept>

#include "game/card/cat/CardCat.h"
#include "game/card/cat/GameLoaderCat.h"
#include "game/card/cat/Kcatanim.h"
#include "game/card/cat/Kcatvoice.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Palette.h"
#include "game/helpers/TimerGlobalSeconds.h"
#include "game/messaging/cards/cat/SreqCatBonus.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusStep.h"
#include "game/view/animators/RotatorDobs.h"

namespace purr::game {
namespace {

constexpr double kAlphaOverlay = 0.8;
constexpr double kShareOfText = 0.9;
constexpr double kFontSizeTitle = 80;
constexpr double kTopTitle = 10;
constexpr double kFontSizeAutoPlay = 72;
constexpr double kFontSizeAutoDesc = 60;
constexpr double kMarginAutoDesc = 8;
constexpr int kFrameCatStart = 10;

/// From the middle of the card.
constexpr Point kOffsetOrbit{0, -70};
constexpr Point kOffsetChoices{0, -30};
constexpr Point kOffsetAmountTop{0, 180};
constexpr Point kRadiusOrbit{350, 250};

/// Galactic Cat laughs at a game that ends no later than this.
constexpr int kLastStepLaugh = 1;

}  // namespace

// Shows nothing until onCreate(). The overlay, the loader and the card's record are held without
// ownership, so they must outlive the game; replayStep() even keeps a reference into the record
// across its timers.
SpriteBonusCat::SpriteBonusCat(const CardCat& card, Image& imageOverlay, GameLoaderCat& loader, int iPosition,
                               KbackgroundCat kbackground)
    : _imageOverlay(imageOverlay),
      _area(imageOverlay.bounds()),
      _loader(loader),
      _kbackground(kbackground),
      _bonusCat(card.getBonusAt(iPosition)),
      _iPosition(iPosition) {}

double SpriteBonusCat::getCoinWon() const {
  if (!_coinWon) throw std::logic_error("We have an issue with coin bonus reward");
  return *_coinWon;
}

void SpriteBonusCat::onCreate() {
  setName("bonus");
  buildScene();
  _loader.enqueueAtlas("bonus", "planets", /*fCompressed=*/true);
  // Both paths may show planets, so neither starts before the atlas has loaded.
  _loader.loadQueue(*this, [this] { _bonusCat ? replayStep() : askForChoices(); });
}

void SpriteBonusCat::buildScene() {
  addChild(_imageOverlay).setAlpha(0);
  _imageOverlay.animate(0.5s).alpha(kAlphaOverlay);

  auto& title = addChild(DisplayH::makeTextFieldWrap(
      "Help Galactic Cat find his lost planets for Bigger Bonuses!", px(kFontSizeTitle),
      _area.width * kShareOfText, Kfont::PrimaryGame(), kColorGold, Align::Center));
  DisplayH::centerIn(title, _area);
  title.setY(px(kTopTitle));

  auto& mcCat = addChild(Kcatanim::fromKcat(Kcat::Galactic).createMovieClip(_loader));
  mcCat.setCurrentFrame(kFrameCatStart);
  DisplayH::centerIn(mcCat, _area);
  mcCat.setAlpha(0);
  mcCat.animate(1s).alpha(1);
  mcCat.play();

  const Point center = _area.center() + px(kOffsetOrbit);
  _rotator = make<RotatorDobs>(center.x, center.y, px(kRadiusOrbit.x), px(kRadiusOrbit.y));
}

SpriteBonusStep& SpriteBonusCat::layOutChoices(int cChoice) {
  if (_iStepCurrent == 0) Kcatvoice::playBonus("luck");
  // The covers are still flying. A live step turns touches on again after a second, while a replay
  // leaves them off.
  setTouchable(false);
  _spriteStep = add<SpriteBonusStep>(_loader, _kbackground, _iStepCurrent, cChoice,
                                     _area.center() + px(kOffsetChoices));
  return *_spriteStep;
}

void SpriteBonusCat::askForChoices() {
  SreqCatBonus(_iPosition, _iStepCurrent).send(*this, [this](const SretvalCatBonus& answer) {
    offerChoices(answer.cChoice);
  });
}

void SpriteBonusCat::offerChoices(int cChoice) {
  SpriteBonusStep& step = layOutChoices(cChoice);
  step.offer(*this);
  step.select.connect(*this, [this](int iChoice) { sendPick(iChoice); });
  step.complete.connect(*this, [this] { onPickScratched(); });
  // The first cover takes a second to land and the others follow 0.1 s apart, each becoming
  // touchable by itself in onLanded().
  after(1s, [this] { setTouchable(true); });
}

void SpriteBonusCat::sendPick(int iChoice) {
  // Sent when the scratching begins, not when it ends, so the value has a chance to lie under the
  // cover before it is cleared.
  SreqCatBonus(_iPosition, _iStepCurrent, iChoice).send(*this, [this](const SretvalCatBonus& answer) {
    _fContinue = answer.fContinue();
    showPrize({answer.won, answer.rgwon});
  });
}

void SpriteBonusCat::onPickScratched() {
  // The player can be faster than the server. Until showPrize() has set the prize there is nothing
  // to present, so this looks again every 0.2 s.
  if (!_dobChosen) {
    after(0.2s, [this] { onPickScratched(); });
    return;
  }
  presentPrize();
  after(1s, [this] { _spriteStep->revealOthers(_outcome.rgwon); });
  // Leaves time for the prize to move out of the step, at once for coins and after 2 s for a
  // planet, before the step is disposed of.
  after(5s, [this] { finishLiveStep(); });
}

void SpriteBonusCat::finishLiveStep() {
  _spriteStep->dispose();
  if (_fContinue) {
    ++_iStepCurrent;
    askForChoices();
  } else {
    end(_outcome.won);
  }
}

void SpriteBonusCat::buildReplayTexts() {
  _spriteReplayTexts = add<Container>();
  auto& autoPlay = _spriteReplayTexts->addChild(
      DisplayH::makeTextFieldSmall("AUTOPLAY", px(kFontSizeAutoPlay), Kfont::PrimaryGame(), kColorGold));
  DisplayH::centerIn(autoPlay, _area);
  TimerGlobalSeconds::addEventListener(autoPlay, [&autoPlay] { autoPlay.setVisible(!autoPlay.visible()); });

  auto& autoDesc = _spriteReplayTexts->addChild(DisplayH::makeTextFieldWrap(
      "You've played this Bonus in a Previous Session, so restoring your Progress...", px(kFontSizeAutoDesc),
      _area.width * kShareOfText, Kfont::PrimaryGame(), {}, Align::Center));
  DisplayH::centerIn(autoDesc, _area);
  autoDesc.setY(_area.bottom() - px(kMarginAutoDesc) - autoDesc.height());
}

void SpriteBonusCat::replayStep() {
  if (_iStepCurrent == 0) buildReplayTexts();
  const BonusStepCat& recorded = _bonusCat->rgbonusstep[_iStepCurrent];
  layOutChoices(static_cast<int>(recorded.rgchoices.size()));

  // The outcome is known, so nothing has to be waited for: the pick is swept at 1 s, the prize
  // presented at 2 s and the step removed at 6 s.
  after(1s, [this, &recorded] {
    _spriteStep->replayPick(recorded.iChoice);
    showPrize({recorded.won, recorded.rgchoices});
  });
  after(2s, [this] {
    presentPrize();
    _spriteStep->revealOthers(_outcome.rgwon);
  });
  after(6s, [this] { finishReplayedStep(); });
}

void SpriteBonusCat::finishReplayedStep() {
  _spriteStep->dispose();
  // With 3 recorded steps this goes on for 1 and 2 and falls through at 3, which is then the index
  // the live game asks for.
  if (++_iStepCurrent < std::ssize(_bonusCat->rgbonusstep)) {
    replayStep();
    return;
  }
  _spriteReplayTexts->dispose();
  if (_bonusCat->won == BonusStepCat::kPlanet) {
    setTouchable(true);
    askForChoices();
  } else {
    end(_bonusCat->won);
  }
}

void SpriteBonusCat::showPrize(Outcome outcome) {
  _outcome = std::move(outcome);
  _dobChosen = _spriteStep->showPrize(_outcome.won);
}

void SpriteBonusCat::presentPrize() {
  // Emptied as it is taken, so that the next step waits for its own answer instead of presenting
  // this prize again.
  DisplayObject& prize = *std::exchange(_dobChosen, {});
  if (_outcome.won == BonusStepCat::kPlanet) {
    // Becoming a child of this view takes the planet out of its step, so it stays in orbit when
    // the step goes.
    after(2s, [this, &prize] { _rotator->addDob(addChild(prize)); });
  } else {
    // The amount's pivot is at its middle, so adding half its height puts its top edge at the
    // offset.
    const Point end = _area.center() + px(kOffsetAmountTop) + Point{0, prize.height() / 2};
    addChild(prize).animate(1s, Transition::EaseInOut).moveTo(end).delay(1s);
  }
}

void SpriteBonusCat::end(double coinWon) {
  // An answer without an amount must not spoil the card's total.
  _coinWon = std::isfinite(coinWon) ? coinWon : 0;
  Kcatvoice::playBonus(_iStepCurrent <= kLastStepLaugh ? "laugh" : "served");
  _imageOverlay.removeFromParent();
  // Emitted last: the overlay is off again and getCoinWon() has its amount, so a listener can read
  // it at once.
  complete.emit();
}

}  // namespace purr::game
