/*
 * Builds a login body of its own and carries the early-login flag along to the answer, which is
 * made only when a reply arrives.
 */
#include "game/messaging/SreqAuthenticate.h"

#include "game/messaging/CallbackGuestLogIn.h"

namespace purr::game {

// Passes a whole body, so the common keys, such as the stored account's sessionId, are not added.
SreqAuthenticate::SreqAuthenticate(const std::string& username, const std::string& password,
                                   bool fDispatchEarlyLogin)
    : Sreq(
          [fDispatchEarlyLogin](const Json& reply, const Json& sent) {
            return std::make_shared<SretvalAuthenticate>(reply, sent, fDispatchEarlyLogin);
          },
          Json::object({{"msg", static_cast<int>(Kreqid::Authenticate)},
                        {"username", username},
                        {"password", password}})) {}

void SreqAuthenticate::sendForStoredGuest(const Lifetime& owner, OnAnswer callback,
                                          OnFailure onFailure) const {
  // Posted for the app's lifetime: if `owner` ends first, the login still reaches the models and
  // only the callbacks are skipped.
  post(appOwner(), handler<CallbackGuestLogIn>(owner, std::move(callback), std::move(onFailure)));
}

}  // namespace purr::game
