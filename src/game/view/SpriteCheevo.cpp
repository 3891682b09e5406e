#include "game/view/SpriteCheevo.h"

#include <algorithm>

#include "game/data/GameCurrent.h"
#include "game/data/Kcheevo.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/Palette.h"
#include "game/helpers/PromptMan.h"
#include "game/view/CoinTotalTweener.h"
#include "game/view/SpriteCoinLabelTween.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/render/ColorMatrix.h"

namespace purr::game {
namespace {

constexpr Rect kTrough{20, 18, 380, 48};
constexpr Point kCornerBar{25, 23};
constexpr Rect kBoxGoal{28, 72, 364, 50};
constexpr Point kCornerReward{28, 128};
constexpr Point kCornerMarker{230, 2};
constexpr double kSizeText = 40;
/// A line's height for its font size.
constexpr double kLineOfFont = 1.2;
constexpr double kStretchBar = 1.075;
constexpr double kScalePulse = 1.2;
constexpr double kScaleArrow = 0.5;
constexpr int kCoinsInBurst = 10;

constexpr Seconds kNextFrame = 0.0001s;
constexpr Seconds kTimePulse = 0.5s;
constexpr Seconds kTimeSlide = 0.7s;
/// The reward waits for the coins that fly to it.
constexpr Seconds kDelayReward = 1.8s;

ColorMatrix goldFilter() {
  return ColorMatrix().tint(kColorGold, 1.2).adjustBrightness(0.1).adjustContrast(0.3);
}

void playSwish() {
  if (GameLoader* loader = GameCurrent::loaderGame()) loader->playSound("swish");
}

}  // namespace

SpriteCheevo::SpriteCheevo(std::shared_ptr<Kcheevo> kcheevo, const AssetManager& assetman,
                           const LayoutUI& layoutUI)
    : _kcheevo(std::move(kcheevo)),
      _textureProgress(assetman.getTexture(layoutUI.nameTextureAchieveProg)),
      _imageBg(add<Image>(assetman.getTexture(layoutUI.nameTextureBgAchievement))),
      _imageCollect(make<Image>(assetman.getTexture(layoutUI.nameTextureButtonCollect))) {
  buildProgress(assetman.getTexture(layoutUI.nameTextureBgAchieveProg));
  buildTexts();
  buildReward();
  _imageCollect->setName("markerCollect");
  _imageCollect->setPosition(px(kCornerMarker));
  after(kNextFrame, [this] { refresh(); });

  // Connected after the reward label, whose new count this has to pause.
  _kcheevo->change.connect(*this, [this] {
    refresh();
    onRewardChange();
  });
  touched.connect(*this, [this](const Touch& touch) {
    // A second finger may still be down on the list when the first has collected.
    if (touch.phase == TouchPhase::Ended && _kcheevo->fCompleted() && takesTouches()) slideOut();
  });
}

double SpriteCheevo::getPercentAchieve() const {
  if (_kcheevo->fCompleted()) return 1;
  const double percent = _kcheevo->cCurrent / _kcheevo->cComplete;
  return percent > 0 ? std::min(percent, 1.0) : 0;
}

Rect SpriteCheevo::localBounds() const {
  return _imageBg.bounds();
}

void SpriteCheevo::buildProgress(const Texture& textureTrough) {
  add<Image>(textureTrough).setPosition(px(kTrough.topLeft()));

  _imageProgress = make<Image>();
  _imageProgress->setName("barProgress");
  _imageProgress->setPosition(px(kCornerBar));
  _imageProgress->setScaleX(kStretchBar);
  addChild(_imageProgress);
}

void SpriteCheevo::buildTexts() {
  const double size = DisplayH::readable(px(kSizeText));
  Rect box = px(kBoxGoal);
  // The line keeps its height at the least size, so that only a goal too long for the card shrinks.
  box.height = std::max(box.height, size * kLineOfFont);
  box.y = std::min(box.y, px(kBoxGoal.center().y) - box.height / 2);
  _textfieldGoal = DisplayH::makeTextFieldScale("", size, box.width, box.height);
  _textfieldGoal->setWordWrap(false);
  _textfieldGoal->setPosition(box.topLeft());
  addChild(_textfieldGoal);

  _textfieldProgress = DisplayH::makeTextFieldSmall("", DisplayH::readable(px(kSizeText)));
  _textfieldProgress->setPosition(px(kTrough.center()));
  addChild(_textfieldProgress);
}

void SpriteCheevo::buildReward() {
  auto& title = addChild(DisplayH::makeTextFieldSmall("Reward: ", DisplayH::readable(px(kSizeText))));
  // Raised to the least size in the smallest art, the line rises to stay on the card.
  title.setPosition(px(kCornerReward.x),
                    std::min(px(kCornerReward.y), localBounds().bottom() - title.height()));

  _spriteCoinReward = make<SpriteCoinLabelTween>(
      _kcheevo->coinReward, title.height(), std::nullopt, [this] { return _kcheevo->coinReward; },
      &_kcheevo->change);
  _spriteCoinReward->setMysteryZero();
  _spriteCoinReward->resetPivot();
  _spriteCoinReward->setPosition(title.bounds().right(), title.y());
  addChild(_spriteCoinReward);

  // The row keeps between the card's rims, shrinking no more than it must.
  const double room = localBounds().width - 2 * px(kCornerReward.x);
  const double fit = std::min(1.0, room / (_spriteCoinReward->bounds().right() - title.x()));
  title.setScale(fit);
  _spriteCoinReward->setScale(fit);
  _spriteCoinReward->setPosition(title.bounds().right(), title.y());
}

void SpriteCheevo::refresh() {
  _textfieldGoal->setText(DisplayH::formatIntegersInString(_kcheevo->desc));
  showProgress();
  showCompleted(_kcheevo->fCompleted());
}

void SpriteCheevo::showProgress() {
  _imageProgress->setTexture(_textureProgress.region(
      {0, 0, getPercentAchieve() * _textureProgress.width(), _textureProgress.height()}));

  const std::string text = DisplayH::formatInteger(std::min(_kcheevo->cCurrent, _kcheevo->cComplete)) +
                           " / " + DisplayH::formatInteger(_kcheevo->cComplete);
  const bool fFirstText = _textfieldProgress->text().empty();
  if (text == _textfieldProgress->text()) return;
  _textfieldProgress->setText(text);
  _textfieldProgress->centerPivot();
  if (fFirstText) return;

  // A pulse that began halfway through another would leave the text enlarged.
  _pulse.cancel();
  _textfieldProgress->setScale(1);
  _pulse = _textfieldProgress->animate(kTimePulse).scale(kScalePulse).swing(2).task();
}

void SpriteCheevo::showCompleted(bool fCompleted) {
  _textfieldProgress->setVisible(!fCompleted);
  if (fCompleted) {
    setFilter(goldFilter());
    addChild(_imageCollect);
    PromptMan::inst().showPrompt(*this, PromptMan::Side::Right, kScaleArrow);
    complete.emit();
  } else {
    clearFilter();
    _imageCollect->removeFromParent();
  }
}

void SpriteCheevo::onRewardChange() {
  if (_kcheevo->coinReward == 0) return;

  _spriteCoinReward->getTween().pause();
  _resumeReward.cancel();
  _resumeReward = after(kDelayReward, [this] { _spriteCoinReward->getTween().unpause(); });

  if (_kcheevo->coinReward != _spriteCoinReward->getValueShown()) {
    CoinTotalTweener::inst().startTweenFromCardToCheevo(_spriteCoinReward->imageCoin(), _kcheevo->id());
  }
}

void SpriteCheevo::slideOut() {
  PromptMan::inst().removePrompt(*this);
  playSwish();
  CoinTotalTweener::inst().startTweenBurst(stageBounds().center(), kCoinsInBurst, true);
  setListTouchable(false);

  // A card that comes back with its next goal reached can still be collected before it is at rest, by a touch
  // that began before it set off: a touch that begins while it slides takes nothing.
  if (!_slideBack.pending()) _xRest = x();
  _slideBack.cancel();
  animate(kTimeSlide, Transition::EaseInOut).x(-width()).onComplete([this] { collect(); });
}

void SpriteCheevo::collect() {
  if (_kcheevo->fCompleted()) {
    _kcheevo->collect(*this, [this] { slideBack(); });
  } else {
    slideBack();  // an answer has changed the goal meanwhile
  }
}

void SpriteCheevo::slideBack() {
  _slideBack = animate(kTimeSlide, Transition::EaseInOut).x(_xRest).task();
  setListTouchable(true);
  playSwish();
}

void SpriteCheevo::setListTouchable(bool fTouchable) {
  setTouchable(fTouchable);
  if (Container* list = parent() ? parent()->parent() : nullptr) list->setTouchable(fTouchable);
}

}  // namespace purr::game
