/*
 * Clears the user, logs the session out and announces it last, so that listeners find both already
 * reset. The cause picks which of the two ways of clearing is used.
 */
#include "game/messaging/SretvalLogOut.h"

#include "game/data/Usr.h"
#include "game/helpers/Dispatcher.h"
#include "game/messaging/Session.h"

namespace purr::game {

SretvalLogOut::SretvalLogOut(const Json& reply, const Json& sent, LogOutBy by) : SretvalJSON(reply, sent) {
  if (by == LogOutBy::Failure) {
    Usr::inst().clearKeepingGuest();
  } else {
    Usr::inst().clear();
  }
  Session::inst().logOut();
  Dispatcher::dispatchLogOut();
}

}  // namespace purr::game
