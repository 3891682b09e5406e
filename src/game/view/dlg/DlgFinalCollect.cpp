/*
 * Shows the collected coins and, after half a second, counts them into the total. The end of the
 * count closes the dialog, and an earlier close brings the count to its end.
 */
#include "game/view/dlg/DlgFinalCollect.h"

#include "game/data/CoinDebt.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PopupH.h"
#include "game/view/SpriteCoinTweenLinkedDialog.h"

namespace purr::game {
namespace {

constexpr double kShareOfStage = 0.6;
constexpr double kHeightCoins = 140;
constexpr double kPercentSlow = 0.1;
constexpr Seconds kDelayCount = 0.5s;

}  // namespace

DlgFinalCollect::DlgFinalCollect(Ref<CoinDebt> coins)
    : Dlg(true, "Come Again Soon!", true, kShareOfStage * DisplayH::getWidth()),
      _coins(std::move(coins)),
      _spriteCoinTween(
          make<SpriteCoinTweenLinkedDialog>(_coins->coin(), px(kHeightCoins), std::nullopt, kPercentSlow)) {}

void DlgFinalCollect::build() {
  _spriteCoinTween->resetPivot();
  _spriteCoinTween->setX((getWidthTrue() - _spriteCoinTween->width()) / 2);
  add(_spriteCoinTween);

  // No dimming: the player is to watch the HUD's total rise.
  PopupH::setPopupAlpha(0);
  showModal();

  _closeOnComplete = _spriteCoinTween->complete.connect(*this, [this] { close(); });
  after(kDelayCount, [this] { _spriteCoinTween->startCoinTotalTween(); });
}

void DlgFinalCollect::close() {
  // The credit doesn't wait for the count, so closing early loses no coins.
  _coins->credit();
  // Must come before finish(): a completion sent from there would otherwise call close() a second
  // time from within itself.
  _closeOnComplete.disconnect();
  _spriteCoinTween->finish();
  Dlg::close();
}

}  // namespace purr::game
