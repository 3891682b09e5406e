#include "game/messaging/SretvalAuthenticate.h"

#include "game/data/Usr.h"
#include "game/helpers/Dispatcher.h"
#include "game/messaging/Session.h"

namespace purr::game {
namespace {

/// Runs before the reply reaches any model.
const Json& afterLogIn(const Json& reply, bool fDispatchEarlyLogin) {
  Session::inst().logIn();
  if (fDispatchEarlyLogin) {
    // The old HUD must be gone before the new account's level and coins could move it.
    Dispatcher::dispatchLogIn();
    Usr::inst().clear();
  }
  return reply;
}

}  // namespace

SretvalAuthenticate::SretvalAuthenticate(const Json& reply, const Json& sent, bool fDispatchEarlyLogin)
    : SretvalAccount(afterLogIn(reply, fDispatchEarlyLogin), sent) {
  loadAccount(reply);
}

}  // namespace purr::game
