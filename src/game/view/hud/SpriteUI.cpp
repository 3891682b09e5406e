/*
 * Builds the HUD in two steps: the constructor adds the background and the top bar, and reaching
 * the stage adds the sidebar, the bet selector and the waiting label. The second step has a fixed
 * order, because getRectCard measures the sidebar and the two later parts are centred on that
 * rectangle. A bet passes from the selector to the callback given at construction, and the waiting
 * label is then shown. In a tournament onCardComplete calls that callback itself.
 */
#include "game/view/hud/SpriteUI.h"

#include "game/data/Kcheevo.h"
#include "game/data/TourneyH.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/view/LabelWaiting.h"
#include "game/view/SpriteCheevo.h"
#include "game/view/SpriteMain.h"
#include "game/view/hud/SpriteAchievementSide.h"
#include "game/view/hud/SpriteTopbar.h"
#include "platform/assets/AssetManager.h"

namespace purr::game {

namespace {

constexpr double kSidebarLeft = 20;
/// How far the sidebar reaches up under the top bar.
constexpr double kSidebarTuck = 8;
constexpr double kSelectorDrop = 100;
constexpr double kWaitingFontSize = 80;

}  // namespace

SpriteUI::SpriteUI(Weak<SpriteMain> spriteMain, AssetManager& assetman, const LayoutUI& layoutUI,
                   const Kcard& kcard, BuyCard functionBuyCard, GameLoader& loader, bool fCardCarried)
    : _assetman(assetman),
      _layoutUI(layoutUI),
      _kcard(kcard),
      _functionBuyCard(std::move(functionBuyCard)),
      _loader(loader),
      _spriteTopbar(make<SpriteTopbar>(assetman, layoutUI, kcard)) {
  add<Image>(assetman.getTexture(layoutUI.nameTextureBgGame))
      .setSize(DisplayH::getWidth(), DisplayH::getHeight());
  addChild(_spriteTopbar);

  // Connected with once, so that a second arrival on the stage does not build the parts again. The
  // start screen goes last, when the whole HUD is in place.
  addedToStage.once(*this, [this, spriteMain = std::move(spriteMain), fCardCarried] {
    buildAchievementSide();
    buildPriceSelector(fCardCarried);
    buildLabelWaiting();
    if (spriteMain) spriteMain->dispose();
  });
}

Rect SpriteUI::getRectCard() const {
  // Before the sidebar exists its width counts as 0, so the rectangle is wider until
  // buildAchievementSide has run.
  const double left =
      px(kSidebarLeft) + (_spriteAchievementSide ? _spriteAchievementSide->widthAchievement() : 0);
  const Rect free =
      Rect::spanning({left, _spriteTopbar->bottom()}, {DisplayH::getWidth(), DisplayH::getHeight()});
  return free.grown(-_layoutUI.paddingCard, -_layoutUI.paddingCard);
}

void SpriteUI::onCardComplete() {
  if (TourneyH::inst().fTourneyMode) {
    _functionBuyCard(0);
    return;
  }
  _spritePriceSelector->activate();
  _spritePriceSelector->update();
}

void SpriteUI::hideLabelWaiting() {
  _labelWaiting->hide();
}

Ref<SpriteCheevo> SpriteUI::buildSpriteAchievement(const std::shared_ptr<Kcheevo>& kcheevo) {
  return make<SpriteCheevo>(kcheevo, _assetman, _layoutUI);
}

void SpriteUI::buildAchievementSide() {
  auto rgkcheevo = Kcheevo::getRgCheevo(_kcard);
  // Moves the last achievement to the front: a, b, c becomes c, a, b. The list must not be empty,
  // or end() - 1 would be invalid.
  if (!rgkcheevo.empty()) std::rotate(rgkcheevo.begin(), rgkcheevo.end() - 1, rgkcheevo.end());
  std::vector<Ref<SpriteCheevo>> cards;
  for (const auto& kcheevo : rgkcheevo) {
    if (!kcheevo->fShutdown()) cards.push_back(buildSpriteAchievement(kcheevo));
  }

  const double top = _spriteTopbar->bottom() - px(kSidebarTuck);
  // The height is divided by the scale because setScale multiplies it again: with 900 left below
  // the bar and a scale of 1.5, the sidebar is made 600 high.
  const double scale = std::max(1.0, _spriteTopbar->scaleX());
  _spriteAchievementSide = make<SpriteAchievementSide>(cards, (DisplayH::getHeight() - top) / scale,
                                                       _layoutUI.paddingAchieve, _loader);
  _spriteAchievementSide->setPosition(px(kSidebarLeft), top);
  _spriteAchievementSide->setScale(scale);
  // Inserted at the bar's own index, the sidebar lies beneath the bar, which covers the tucked
  // part.
  addChildAt(_spriteAchievementSide, childIndex(*_spriteTopbar));
}

void SpriteUI::buildPriceSelector(bool fCardCarried) {
  const Rect rectCard = getRectCard();
  const auto buy = [this](double price) {
    _functionBuyCard(price);
    _labelWaiting->show();
  };
  _spritePriceSelector = make<SpritePriceSelector>(_assetman, _layoutUI, buy, rectCard);

  auto& selector = addChildAt(_spritePriceSelector, childIndex(*_spriteTopbar));
  selector.setPosition(rectCard.center() - Point{0, selector.height() / 2 - px(kSelectorDrop)});
  // Must run while the selector stands at its resting place, before a carried card moves it above
  // the stage.
  selector.setOrigY();
  if (fCardCarried) selector.setY(-selector.height());
  selector.setVisible(!fCardCarried && !TourneyH::inst().fTourneyMode);
  selector.outOfCoins.connect(*this, [this](bool fOut) { _spriteTopbar->promptRegister(fOut); });
}

void SpriteUI::buildLabelWaiting() {
  _labelWaiting = make<LabelWaiting>("Getting card", px(kWaitingFontSize));
  _labelWaiting->setTouchable(false);
  DisplayH::centerIn(addChild(_labelWaiting), getRectCard());
}

}  // namespace purr::game
