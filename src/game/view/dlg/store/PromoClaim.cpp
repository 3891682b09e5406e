/*
 * Marks a promotion done, runs its click action, and reports it to the server, all at once.
 */
#include "game/view/dlg/store/PromoClaim.h"

#include "game/data/Kcoinpromo.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/ScreenScope.h"
#include "game/messaging/SreqCoinPromo.h"
#include "game/view/dlg/DlgLabel.h"

namespace purr::game {

void PromoClaim::onCreate() {
  ScreenScope::adopt(*this);
  _kcoinpromo.setDone(true);
  after(kDelayThanks, [this] { thankAfterBoth(); });
  _kcoinpromo.functionClick();
  SreqCoinPromo(_kcoinpromo).send(*this, [this](const SretvalCoinPromo&) { thankAfterBoth(); });
}

void PromoClaim::thankAfterBoth() {
  // The first event takes the count from 2 to 1 and returns; the second reaches 0 and thanks.
  if (--_cAwaited > 0) return;
  make<DlgLabel>("Thanks!  I've added " + DisplayH::formatInteger(kCoinShown) + " to your account!");
  dispose();
}

}  // namespace purr::game
