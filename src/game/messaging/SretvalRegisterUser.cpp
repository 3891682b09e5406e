/*
 * Turns a registration reply into the current account: session first, then the models, and last
 * the user's game document ids are cleared.
 */
#include "game/messaging/SretvalRegisterUser.h"

#include "game/data/Usr.h"
#include "game/messaging/Session.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

/// Runs before the reply reaches any model.
const Json& afterLogIn(const Json& reply, const Json& sent) {
  if (!sent["fFromGuest"].boolean()) Session::inst().logIn();
  return reply;
}

}  // namespace

// The log-in hides in the base's argument because bases are built before this body runs.
SretvalRegisterUser::SretvalRegisterUser(const Json& reply, const Json& sent)
    : SretvalAccount(afterLogIn(reply, sent), sent) {
  loadAccount(reply);
  Usr::inst().clearDocIdGame();
  trace("New user Registered: {}", Usr::inst().email.value_or("null"));
}

}  // namespace purr::game
