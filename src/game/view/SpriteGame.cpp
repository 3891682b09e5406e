#include "game/view/SpriteGame.h"

#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/data/Kcard.h"
#include "game/data/TourneyH.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/Kfont.h"
#include "game/helpers/MusicMan.h"
#include "game/helpers/ScreenScope.h"
#include "game/helpers/UILoader.h"
#include "game/messaging/SreqBuyCard.h"
#include "game/view/SpriteCard.h"
#include "game/view/SpriteMain.h"
#include "game/view/dlg/Dlg.h"
#include "game/view/hud/SpriteUI.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr Seconds kPlaceDelay = 0.01s;
constexpr Seconds kFlyInTime = 1s;
constexpr double kQuarterTurn = kPi / 2;
/// What a card that the window's width limits keeps clear at each side, so that no rounding or window border
/// cuts the buttons at its edge.
constexpr double kCardSideMargin = 24;

}  // namespace

SpriteGame::SpriteGame(SpriteMain& spriteMain, const Kcard& kcard, std::shared_ptr<const iCard> card)
    : _spriteMain(spriteMain),
      _kcard(kcard),
      _card(std::move(card)),
      _layoutUI(kcard.classLayoutUI()),
      _loader(kcard.getGameLoader()) {}

void SpriteGame::onCreate() {
  ScreenScope::setScreen(*this);
  adopt(_loader);
  MusicMan::streamMusic(_kcard, _layoutUI.musicMain);
  Kfont::setFontMain(_layoutUI.fontNameMain);
  Dispatcher::addListenerEnterTourney(*this, [this] { onEnterTourney(); });
  _uiloader = make<UILoader>(_kcard, _layoutUI, loadingBar(), [this](AssetManager&) { onUILoaded(); });
  adopt(_uiloader);
}

void SpriteGame::onDispose() {
  // From the bottom up, so the HUD has gone when a big-win show lets a waiting level-up through.
  if (_spriteUI) _spriteUI->dispose();
  disposeChildren();
}

LoadProgress SpriteGame::loadingBar() const {
  return [spriteMain = _spriteMain](int percent) {
    if (spriteMain) spriteMain->update(percent);
  };
}

void SpriteGame::onUILoaded() {
  if (_uiloader->fError()) return;
  trace("UILOADER CREATED");
  _loader->loadQueue(
      *this, [this] { onGameLoaded(); }, loadingBar());
}

void SpriteGame::onGameLoaded() {
  trace("Game LOADER LOADED");
  AssetManager& assetman = _uiloader->assetman();
  GameCurrent::setCurrent(_kcard, assetman, _layoutUI, *_loader);
  Dlg::setUILoader(assetman, _layoutUI);
  _spriteUI = make<SpriteUI>(
      _spriteMain, assetman, _layoutUI, _kcard, [this](double price) { buyCard(price); }, *_loader,
      _card != nullptr);
  addChild(_spriteUI);
  trace("ADDED SPRITE UI");
  ready.emit();

  if (_card) {
    buildSpriteCard(std::move(_card), [this] { _spriteCard ? placeSpriteCard() : placeSpriteCardSoon(); });
  } else if (TourneyH::inst().fTourneyMode) {
    buyCard(0);
  }
}

void SpriteGame::buyCard(double price) {
  const bool fAffordable = Coin::inst().value() >= price || TourneyH::inst().fTourneyMode;
  if (!fAffordable) return;
  _loader->playSound("cash_register");
  SreqBuyCard(_kcard, price).send(*this, [this](const SretvalBuyCard& answer) {
    buildSpriteCard(answer.card, [this] { placeSpriteCardSoon(); });
    _spriteUI->hideLabelWaiting();
  });
}

void SpriteGame::buildSpriteCard(std::shared_ptr<const iCard> card, Callback functionBuilt) {
  // Adopted, since it may wait off the stage for its art.
  _spriteCard = adopt(_kcard.buildSpriteCard(std::move(card), *_loader, _spriteUI->getAssetManager(),
                                             std::move(functionBuilt)));
  _spriteCard->complete.once(*this, [this] { onCardComplete(); });
}

void SpriteGame::placeSpriteCardSoon() {
  // A view may report that it is built before its maker has it in hand.
  after(kPlaceDelay, [this] { placeSpriteCard(); });
}

void SpriteGame::placeSpriteCard() {
  if (!_spriteCard) return;
  SpriteCard& card = *_spriteCard;
  // Only a card that would touch the sides shrinks: the area keeps its centre.
  const Rect rect = _spriteUI->getRectCard().grown(-px(kCardSideMargin), 0);
  const Point size{card.getWidth(), card.getHeight()};
  const double scale = std::min(rect.width / size.x, rect.height / size.y);
  if (std::isfinite(scale)) card.setScale(scale);
  const Point sizeFitted = size * card.scaleX();

  card.setRotationX(kQuarterTurn);
  card.setRotationY(kQuarterTurn);
  card.setRotation(kQuarterTurn);
  card.setPosition(DisplayH::getWidth(), -sizeFitted.y);
  card.animate(kFlyInTime, Transition::EaseInOut)
      .rotationX(0)
      .rotationY(0)
      .rotation(0)
      .moveTo(rect.center() - sizeFitted / 2);
  _loader->playSound("swish", {}, kFlyInTime);
  addChild(card);
}

void SpriteGame::onCardComplete() {
  _spriteCard = {};
  _spriteUI->onCardComplete();
}

void SpriteGame::onEnterTourney() {
  if (!_spriteCard) return;
  _spriteCard->complete.disconnectAll();
  _spriteCard->tweenOut();
}

}  // namespace purr::game
