/*
 * Runs a payout in which the amount glides to 0 while a keyed stream of coins flies from its icon.
 * `startCoinTotalTween` begins both, and `complete`, whether the glide ends by itself or `finish`
 * forces it, ends the stream.
 */
#include "game/view/SpriteCoinTweenLinkedDialog.h"

#include "game/data/GameCurrent.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/GameLoader.h"
#include "game/view/CoinTotalTweener.h"

namespace purr::game {

namespace {

constexpr const char* kKeyStream = "dlglinked";
constexpr Seconds kCoinPeriod = 100ms;

}  // namespace

SpriteCoinTweenLinkedDialog::SpriteCoinTweenLinkedDialog(double value, double height,
                                                         std::optional<double> width, double percentSlow,
                                                         double dxOffsetCoin, double scaleCoin)
    : SpriteCoinLabelTween(value, height, width), _dxOffsetCoin(dxOffsetCoin), _scaleCoin(scaleCoin) {
  setPercentSlow(percentSlow);
  // First in line: a later listener may close the dialog, which calls `finish`.
  complete.connect(*this, [this] {
    // Cleared first, so that a `finish` called from here on returns at once.
    _fDraining = false;
    if (std::exchange(_fStreaming, false)) CoinTotalTweener::inst().stopTween(kKeyStream);
  });
}

void SpriteCoinTweenLinkedDialog::startCoinTotalTween(bool fDispatchTweenLink) {
  GameLoader* loader = GameCurrent::loaderGame();
  if (disposed() || !loader) return;
  attachSound(loader->getSound("score-count"));
  update(0);
  if (fDispatchTweenLink) Dispatcher::dispatchLinkTween(getValueTween());

  const Image& icon = imageCoin();
  // The offset is in the icon's own units, since it is added before the conversion to global.
  const Point start = icon.localToGlobal({icon.width() / 2 + _dxOffsetCoin, icon.height() / 2});
  CoinTotalTweener::inst().startTween(*this, kKeyStream, start, kCoinPeriod, _scaleCoin);
  loader->playSound("coin_shower");
  _fStreaming = true;
}

void SpriteCoinTweenLinkedDialog::finish() {
  // The flag is set from construction on, so this also completes a label whose drain was never
  // started.
  if (disposed() || !_fDraining) return;
  setValue(0);
  getValueTween().pause();  // or the glide would write over the 0
  complete.emit();
  getValueTween().dispatchComplete();
}

}  // namespace purr::game
