#pragma once

#include "game/messaging/CallbackDefault.h"
#include "protocol/LoginKept.h"

namespace purr::game {

/// The handler of a stored guest's login, which the game makes without the player: a guest that never typed
/// a name or a password is not told that they do not match, nor to log in again.
class CallbackGuestLogIn final : public CallbackDefault {
 public:
  using CallbackDefault::CallbackDefault;

  static constexpr const char* kRefused =
      "The server no longer accepts your guest account's password, so the game cannot open that account.  "
      "Press Register to make a new account, or Login if you have one.";

 private:
  void handleError(const Json& error, Failure failure) const override {
    if (failure != Failure::Refused || !protocol::keepsPlayerLoggedIn(describeFailure(error))) {
      return CallbackDefault::handleError(error, failure);
    }
    showMessage(kRefused);
    tellCaller(failure);
  }
};

}  // namespace purr::game
