#include "game/view/SpriteCard.h"

#include "game/data/TourneyH.h"
#include "game/data/iCard.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/messaging/SreqCollectCard.h"
#include "game/view/CardFlipper.h"
#include "game/view/SpriteCoinLabel.h"

namespace purr::game {

namespace {

constexpr double kBigWinMultiple = 8;

constexpr Point kPricePosition{36, 22};
constexpr double kPriceHeight = 90;
constexpr double kInfoScale = 0.8;
constexpr double kInfoTop = 4;
constexpr double kBackScale = 0.9;

constexpr Seconds kHalfFlipTime = 0.4s;
constexpr Seconds kSlideOutTime = 1s;

}  // namespace

SpriteCard::SpriteCard(const iCard& card, const Kcard& kcard) : _kcard(kcard), _price(card.price()) {
  // The view may end before its front has joined it.
  adopt(_spriteFront).setName("front");
  // A rub that begins as the card lands scratches once it has: a scratch buys nothing. Nor does a click on
  // the card keep a quick series of clicks from Collect when it comes.
  _spriteFront->setRubbed(true);
}

bool SpriteCard::fBigWin(double coinWon) const {
  return coinWon > kBigWinMultiple * _price;
}

void SpriteCard::buildSprite() {
  buildLabelPrice();
  buildButtonInfo();
  addChild(_spriteFront);
  _cardflip =
      make<CardFlipper>(*_spriteFront, getWidth(), [this]() -> DisplayObject& { return buildSpriteBack(); });
  _cardflip->setTweenFlip(kHalfFlipTime, Transition::EaseOut);
}

void SpriteCard::buildLabelPrice() {
  auto& label = _spriteFront->add<SpriteCoinLabel>(_price, px(kPriceHeight));
  label.setName("price");
  label.setPosition(px(kPricePosition));
}

void SpriteCard::buildButtonInfo() {
  auto& button = _spriteFront->addChild(DisplayH::makeButtonPrimary("Info", kInfoScale));
  button.setPosition(getWidth() - button.width(), px(kInfoTop));
  button.triggered.connect(*this, [this] { flip(); });
}

Container& SpriteCard::buildSpriteBack() {
  auto& back = add<Container>();
  back.setName("back");
  back.setVisible(false);
  if (const auto base = buildImageBase()) back.addChild(base);

  auto& button = back.addChild(DisplayH::makeButtonPrimary("Back", kBackScale));
  button.setX(getWidth() - button.width());
  button.triggered.connect(*this, [this] { flip(); });
  return back;
}

Button& SpriteCard::buildButtonCollect() {
  const auto made = DisplayH::makeButtonPrimary("Collect");
  made->setPosition((getWidth() - made->width()) / 2, getHeight() - made->height());
  auto& button = _spriteFront->addChild(made);
  button.triggered.connect(*this, [this, &button] {
    button.setEnabled(false);
    collectCard();
  });
  return button;
}

void SpriteCard::flip() {
  if (_cardflip) _cardflip->flip();
}

void SpriteCard::collectCard() {
  SreqCollectCard(_kcard).send(*this, [this](const SretvalCollectCard& answer) {
    if (fBigWin(answer.coinWon)) {
      showBigWin(answer.coinWon);
    } else {
      leave();
    }
  });
}

void SpriteCard::leave() {
  tweenOut();
  // A tournament buys its next card while this one is still on its way out.
  if (TourneyH::inst().fTourneyMode) complete.emit();
}

void SpriteCard::tweenOut() {
  animate(kSlideOutTime, Transition::EaseInBack).y(DisplayH::getHeight()).onComplete([this] {
    if (!TourneyH::inst().fTourneyMode) complete.emit();
    dispose();
  });
}

}  // namespace purr::game
