/*
 * Lets the player choose a bet on a number flipper and buy a card with it. The flipper, the bet's
 * bar and the buy button are stacked in one container, each placed by the bounds of those before
 * it, so they must be built in that order. Changes of the coin balance refit the flipper and may
 * bring up or remove the out-of-coins panel. A purchase locks the selector and slides it away
 * before handing over the price; activate brings it back to the height stored by setOrigY.
 */
#include "game/view/hud/SpritePriceSelector.h"

#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/data/GameInfo.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DebugMode.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "game/messaging/SreqEnterTournament.h"
#include "game/view/ButtonTouchExtendable.h"
#include "game/view/SpriteNumberFlipper.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr double kDefaultBetShare = 0.1;
constexpr double kDefaultBetMax = 3 * SpritePriceSelector::coinMinBet;
constexpr int kLockedDigits = 2;
constexpr double kPriceTourney = 3000;

constexpr double kBarOverlap = 70;
constexpr double kBetLeft = 150;
constexpr double kBetFontSize = 124;

constexpr double kBuyOverlap = 90;
constexpr double kBuyScale = 1.2;
constexpr double kBuyTouchMargin = 30;
constexpr double kBuyFontSize = 64;
constexpr Point kBuyTextBox{436, 126};

constexpr Seconds kSlideTime = 1s;
constexpr Seconds kHintDelay = 0.5s;

constexpr double kPanelRaise = 14;
constexpr Seconds kPanelDelay = 1s;
constexpr Seconds kPanelGrowTime = 0.5s;

/// A balance that is no finite number buys nothing.
double balance() {
  // NaN has to be caught here: it compares false with everything, so a test such as balance() <
  // coinMinBet would not count the player as out of coins.
  const double coins = Coin::inst().value();
  return std::isfinite(coins) ? coins : 0;
}

// Keeps the flipper's highest value from falling below its lowest: a balance of 40 still gives
// 100.
double highestBetShown() {
  return std::max(balance(), SpritePriceSelector::coinMinBet);
}

}  // namespace

SpritePriceSelector::SpritePriceSelector(const AssetManager& assetman, const LayoutUI& layoutUI,
                                         BuyCard functionBuyCard, const Rect& rectCard)
    : _assetmanUI(assetman),
      _layoutUI(layoutUI),
      _functionBuyCard(std::move(functionBuyCard)),
      _rectCard(rectCard),
      _controls(add<Container>()) {
  buildDigits(defaultBet(balance()));
  buildCoinBar();
  buildButtonBuy();
  // Needs both the flipper, which it reads, and the label, which it writes.
  showBet();
  Coin::inst().change.connect(*this, [this] { update(); });
  checkOutOfCoins();
  if (DebugMode::fTourneyButton()) buildButtonTourney();
}

// A balance of 500 gives 50, raised to 100; 2,000 gives 200; 10,000 gives 1,000, cut to 300. The
// lower limit wins even when the balance itself is below it.
double SpritePriceSelector::defaultBet(double balance) {
  return std::clamp(roundHalfUp(balance * kDefaultBetShare), coinMinBet, kDefaultBetMax);
}

// The panel and the tourney button are children of the selector itself, not of _controls, so they
// leave these bounds unchanged.
Rect SpritePriceSelector::localBounds() const {
  return _controls.bounds();
}

// Also called by update to replace the flipper, so the old one is disposed of first and the new
// one is centred and connected afresh.
void SpritePriceSelector::buildDigits(double bet) {
  if (_spriteNumberFlipper) _spriteNumberFlipper->dispose();
  const double betMax = highestBetShown();
  _spriteNumberFlipper = make<SpriteNumberFlipper>(SpriteNumberFlipper::countDigits(betMax), betMax,
                                                   _assetmanUI, _layoutUI, coinMinBet, bet, kLockedDigits);
  _spriteNumberFlipper->setX(-_spriteNumberFlipper->bounds().center().x);
  _spriteNumberFlipper->change.connect(*this, [this] { showBet(); });
  _controls.addChild(_spriteNumberFlipper);
}

void SpritePriceSelector::buildCoinBar() {
  // Read before the bar joins _controls, or the bar's own bounds could shift the result.
  const double top = _controls.bounds().bottom() - px(kBarOverlap);
  auto& bar = _controls.add<Container>();
  // Its clear margin lies over the down arrows.
  bar.setTouchable(false);
  const Rect area = bar.add<Image>(_assetmanUI.getTexture("coin_bar")).bounds();
  // Centred by the picture alone; the label is added afterwards and does not count.
  bar.setPosition(-area.width / 2, top);

  _labelCoin = DisplayH::makeTextFieldScale("", px(kBetFontSize), area.width - px(kBetLeft), area.height);
  _labelCoin->setName("bet");
  bar.addChild(_labelCoin).setX(px(kBetLeft));
}

void SpritePriceSelector::buildButtonBuy() {
  _buttonBuy = make<ButtonTouchExtendable>(_assetmanUI.getTexture("buy_btn"), "Buy Card", px(kBuyTouchMargin),
                                           px(kBuyTouchMargin));
  _buttonBuy->setName("buy");
  _buttonBuy->setScale(kBuyScale);
  _buttonBuy->setTextFormat({.font = _layoutUI.fontNameMain, .size = px(kBuyFontSize), .color = kWhite});
  _buttonBuy->setTextBounds(Rect::spanning({}, px(kBuyTextBox)));
  // The width is read after scaling, so half of it centres the button as it is seen.
  _buttonBuy->setPosition(-_buttonBuy->width() / 2, _controls.bounds().bottom() - px(kBuyOverlap));
  _buttonBuy->triggered.connect(*this, [this] { onBuy(); });
  _controls.addChild(_buttonBuy);

  after(kHintDelay, [this] {
    // An untouchable selector has been used already.
    if (GameInfo::cardsCollected() == 0 && touchable())
      PromptMan::inst().showPrompt(*_buttonBuy, PromptMan::Side::Left);
  });
}

void SpritePriceSelector::buildButtonTourney() {
  auto& button = addChild(DisplayH::makeButtonPrimary("Join Tourney 3000"));
  button.setPosition(localBounds().topLeft());
  button.triggered.connect(*this, [this] {
    // The card is requested only after the answer arrives, and at price 0, since the entry price
    // went with the request.
    SreqEnterTournament(*GameCurrent::kcardCurrent(), kPriceTourney).send(*this, [this](const auto&) {
      Dispatcher::dispatchEnterTourney();
      _functionBuyCard(0);
    });
  });
}

void SpritePriceSelector::showBet() {
  _labelCoin->setText(DisplayH::formatInteger(_spriteNumberFlipper->getValue()));
}

void SpritePriceSelector::onBuy() {
  // Locked at once, so that a second press during the slide cannot buy another card.
  setTouchable(false);
  _slide.cancel();
  // Hidden at the end, since the out-of-coins panel is tall enough to peep out under the top bar.
  _slide = animate(kSlideTime, Transition::EaseInBack)
               .y(-height())
               .onComplete([this] { setVisible(false); })
               .task();
  PromptMan::inst().removePrompt(*_buttonBuy);
  _functionBuyCard(_spriteNumberFlipper->getValue());
}

void SpritePriceSelector::activate() {
  setVisible(true);
  setTouchable(true);
  // A slide out that is still running must be stopped, or it would compete for y and hide the
  // selector at its end.
  _slide.cancel();
  _slide = animate(kSlideTime, Transition::EaseOutBack).y(_dyOrig).task();
}

void SpritePriceSelector::update() {
  const double betNow = _spriteNumberFlipper->getValue();
  const double bet = std::min(betNow - std::fmod(betNow, coinMinBet), balance());
  // A balance going from 950 to 1,050 needs a fourth digit, which takes a new flipper; otherwise
  // the present one is adjusted.
  if (_spriteNumberFlipper->fDifferentDigits(highestBetShown())) {
    buildDigits(bet);
  } else {
    _spriteNumberFlipper->setMaxValue(balance());
    _spriteNumberFlipper->setValue(bet);
  }
  showBet();
  checkOutOfCoins();
}

void SpritePriceSelector::checkOutOfCoins() {
  const bool fOut = balance() < coinMinBet;
  // The panel's presence is the remembered state, so repeated balance changes on the same side of
  // the minimum neither add a second panel nor emit again. A balance of 99 is out of coins, 100 is
  // not.
  if (fOut == static_cast<bool>(_dlgOutOfCoins)) return;
  _buttonBuy->setEnabled(!fOut);
  if (fOut) {
    showOutOfCoins();
  } else {
    _dlgOutOfCoins->dispose();
  }
  outOfCoins.emit(fOut);
}

void SpritePriceSelector::showOutOfCoins() {
  // The selector's parts give the centre, and the panel is fitted to the card area's size around
  // it.
  const Point center = localBounds().center();
  auto& panel = add<DlgOutOfCoins>(coinMinBet);
  _dlgOutOfCoins = panel;
  DisplayH::scaleToSize(panel, _rectCard.width, _rectCard.height);
  const double scale = panel.scaleX();
  panel.centerPivot();
  panel.setPosition(center - Point{0, px(kPanelRaise)});
  // The full-size bounds must be taken before the scale drops to 0, because the move below needs
  // them while the panel is still tiny.
  const Rect fitted = panel.bounds();
  panel.setScale(0);
  panel.animate(kPanelGrowTime, Transition::EaseOutBack).scale(scale).delay(kPanelDelay);
  // The selector rests below the card area's middle, so a panel as high as that area would reach out of it.
  // Its resting place is known by the time the panel grows.
  panel.after(kPanelDelay, [this, &panel, fitted] {
    // With a card area from 100 to 900 and a panel from 200 to 1000, the bottom sticks out by 100,
    // so the panel moves by -100. A panel that already fits moves by 0; if it is too high for the
    // area, the top edge wins.
    const double top = fitted.y + _dyOrig;
    panel.moveBy(0, std::max(_rectCard.y - top, std::min(0.0, _rectCard.bottom() - (top + fitted.height))));
  });
}

}  // namespace purr::game
