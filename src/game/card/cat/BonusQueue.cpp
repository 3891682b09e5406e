/*
 * Runs bonus games strictly one at a time. `play` queues a space and starts a game only when none
 * was queued before; `finishGame` takes the space off, reports its winnings, and starts the next
 * game or ends the run. A space stays at the front of the queue while its game runs, which is how
 * `play` knows to wait.
 */
#include "game/card/cat/BonusQueue.h"

#include "game/card/cat/SpriteCover.h"
#include "game/data/Kcard.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/MusicMan.h"
#include "game/messaging/cards/cat/bonus/SpriteBonusCat.h"
#include "game/view/animators/RotatorDobs.h"
#include "platform/display/Quad.h"

namespace purr::game {
namespace {

/// How far above the middle of their space the planets circle.
constexpr double kRiseOrbit = 160;

}  // namespace

void BonusQueue::play(SpriteCover& space) {
  _rgspriteWaiting.push_back(&space);
  // Later spaces only queue up, so touches and music are switched once for a whole run, matching
  // the single restore at the end of `finishGame`.
  if (_rgspriteWaiting.size() > 1) return;

  for (const SpriteCover* other : _table.rgspriteCover) other->removeTouchListener();
  MusicMan::streamMusic(Kcard::Purrvana(), "cathouse");
  startGame();
}

void BonusQueue::startGame() {
  const SpriteCover& space = *_rgspriteWaiting.front();
  space.getMcCat()->animate(1s).alpha(0);

  // While the game takes no touches they would fall through it, onto the Info button.
  auto& shield = _table.front.add<Quad>(_table.overlay.width(), _table.overlay.height());
  shield.setAlpha(0);

  auto& game = _table.front.add<SpriteBonusCat>(_table.card, _table.overlay, _table.loader, space.iPosition(),
                                                _table.kbackground);
  game.adopt(refTo(shield));
  game.complete.once(*this, [this, &game] { finishGame(game); });
}

void BonusQueue::finishGame(SpriteBonusCat& game) {
  SpriteCover& space = *_rgspriteWaiting.front();
  _rgspriteWaiting.pop_front();
  // A win of 50 on a space with a multiplier of 3 is reported as 150.
  const double coin = game.getCoinWon() * space.multiplier();

  space.getMcCat()->animate(1s).alpha(1);
  const Point center = space.area().center();
  // The queue takes over the planets before the game is disposed, so that they can go on circling
  // on the front.
  adopt(game.getRotator()).setAttributes(_table.front, center.x, center.y - px(kRiseOrbit));
  game.dispose();
  gameOver.emit();
  space.complete.emit(coin);

  if (!_rgspriteWaiting.empty()) {
    startGame();
    return;
  }
  for (const SpriteCover* other : _table.rgspriteCover) other->addTouchListener();
  MusicMan::popMusic();
}

}  // namespace purr::game
