/*
 * Builds a background, a balance label and a plus button, and keeps the label in step with the
 * coin balance. The label's counter follows the balance's change signal, while pause, unpause and
 * link events from the dispatcher steer it from outside. Once on the stage, the display registers
 * the point at which flying coins arrive.
 */
#include "game/view/hud/SpriteCoinDisplay.h"

#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/ValueTween.h"
#include "game/view/ButtonTouchExtendable.h"
#include "game/view/CoinTotalTweener.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "platform/assets/AssetManager.h"

namespace purr::game {

namespace {

constexpr Point kCoinCenter{40, 38};
constexpr double kTextLeft = 94;
/// Of the background's width, what the text may not use.
constexpr double kTextInset = 96;
constexpr double kFontSize = 64;
constexpr double kPlusTouchMargin = 26;

}  // namespace

SpriteCoinDisplay::SpriteCoinDisplay(const AssetManager& assetman, const LayoutUI& layoutUI) {
  const auto& background = add<Image>(assetman.getTexture(layoutUI.nameTextureBgCoin));
  auto& label = addChild(DisplayH::makeTextFieldScale(
      Coin::inst().getString(), px(kFontSize), background.width() - px(kTextInset), background.height()));
  label.setName("balance");
  label.setX(px(kTextLeft));
  attachCounter(label);

  auto& plus = add<ButtonTouchExtendable>(assetman.getTexture(layoutUI.nameTextureButtonPlus), "",
                                          px(kPlusTouchMargin), px(kPlusTouchMargin));
  plus.setName("plus");
  // The button starts where the label ends, so the label must have its place first.
  plus.setX(label.bounds().right());
  plus.triggered.connect(*this, [] { make<DlgBuyScreen>(*GameCurrent::assetmanUICurrent()); });

  // A global point depends on where the parents stand, so it is worked out only once the display
  // is on the stage.
  addedToStage.once(*this,
                    [this] { CoinTotalTweener::inst().registerPoint(localToGlobal(px(kCoinCenter))); });
}

void SpriteCoinDisplay::attachCounter(TextField& label) {
  const auto balance = [] { return Coin::inst().value(); };
  auto& counter = own<ValueTween>(balance(), label, balance, &Coin::inst().change);
  Dispatcher::addListenerPauseCoins(counter, [&counter] { counter.pause(); });
  Dispatcher::addListenerUnpauseCoins(counter, [&counter] { counter.unpause(); });
  // The callback given to the link reads the balance when it runs, not when the link is made, so
  // coins gained or spent in between are counted.
  Dispatcher::addListenerLinkTween(counter, [&counter, balance](ValueTween& drain) {
    counter.link(drain, [&counter, balance] { counter.setValue(balance()); });
  });
}

}  // namespace purr::game
