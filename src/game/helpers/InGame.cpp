/*
 * Keeps one flag for whether the player is in the game, and a signal that releases the callbacks
 * waiting for entry.
 */
#include "game/helpers/InGame.h"

#include "platform/core/Context.h"

namespace purr::game {
namespace {

struct Whereabouts {
  bool fInGame = false;
  Signal<> entered;
};

}  // namespace

bool InGame::fNow() {
  return appState<Whereabouts>().fInGame;
}

void InGame::when(Lifetime owner, Callback callback) {
  if (fNow()) {
    callback();
  } else {
    appState<Whereabouts>().entered.once(std::move(owner), std::move(callback));
  }
}

void InGame::set(bool fInGame) {
  auto& whereabouts = appState<Whereabouts>();
  // Set before the signal, so that released callbacks already see `fNow()` as true.
  whereabouts.fInGame = fInGame;
  if (fInGame) whereabouts.entered.emit();
}

}  // namespace purr::game
