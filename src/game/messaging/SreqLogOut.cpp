/*
 * Sends Logout with a handler that turns a failure into an empty reply, so a fault still completes
 * the logout.
 */
#include "game/messaging/SreqLogOut.h"

#include "game/data/Usr.h"
#include "game/messaging/CallbackDefaultSimple.h"

namespace purr::game {

SreqLogOut::SreqLogOut(LogOutBy by)
    : Sreq([by](const Json& reply,
                const Json& sent) { return std::make_shared<SretvalLogOut>(reply, sent, by); },
           Kreqid::Logout) {}

void SreqLogOut::send(const Lifetime& owner, OnAnswer callback) const {
  const auto completion = handler<CallbackDefaultSimple>(owner, std::move(callback), {});
  if (Usr::inst().getSessionId()) {
    post(appOwner(), completion);
  } else {
    // Nothing is posted here: the answer is built from an empty object and the callback runs
    // before `send` returns.
    completion->completeLocally();
  }
}

}  // namespace purr::game
