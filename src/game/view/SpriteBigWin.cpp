/*
 * Runs the frame of a big-win show: onCreate pauses the coins, holds dialogs back and sets up the
 * ending, onComplete disposes the show and calls back, and onDispose releases both holds.
 */
#include "game/view/SpriteBigWin.h"

#include "game/helpers/ClientQueue.h"
#include "game/helpers/Dispatcher.h"

namespace purr::game {

namespace {

constexpr std::string_view kHold = "bigwin";

}  // namespace

SpriteBigWin::SpriteBigWin(double coinWon, Lifetime owner, Callback callback)
    : _coinWon(coinWon), _owner(std::move(owner)), _callback(std::move(callback)) {}

void SpriteBigWin::onCreate() {
  Dispatcher::dispatchPauseCoins();
  ClientQueue::inst().addDlgHold(kHold);
  buildSprite(_coinWon);
}

void SpriteBigWin::onDispose() {
  ClientQueue::inst().removeDlgHold(kHold);
  Dispatcher::dispatchUnpauseCoins();
}

void SpriteBigWin::buildSprite(double /*coinWon*/) {
  // Touches on the show itself reach the parent too.
  addedToStage.once(*this, [this] {
    parent()->touched.connect(*this, [this](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) onComplete();
    });
  });
  after(kDuration, [this] { onComplete(); });
}

void SpriteBigWin::onComplete() {
  dispose();
  // The owner may have gone during the show, and the callback must not run then.
  if (_owner.alive()) _callback();
}

}  // namespace purr::game
