/*
 * Ends the old account's lifetime at login, and drops the progress kept in the models at both
 * login and logout.
 */
#include "game/messaging/Session.h"

#include "game/data/Coin.h"
#include "game/data/Kcheevo.h"
#include "game/data/Level.h"
#include "game/data/TourneyH.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

void forgetProgress() {
  Coin::inst().cancelDebts();
  Kcheevo::clear();
  Level::inst().clear();
  TourneyH::inst().resetTourneyMode();
}

}  // namespace

Session& Session::inst() {
  return appState<Session>();
}

void Session::logIn() {
  _account = make<Owner>();
  _fLoggedOut = false;
  // Again, since answers may have come after the logout.
  forgetProgress();
}

void Session::logOut() {
  // The owner is kept, so answers still under way, the Logout's own among them, arrive until the
  // next login replaces it.
  _fLoggedOut = true;
  forgetProgress();
}

}  // namespace purr::game
