/*
 * The login's answer, which starts the new session before it loads the account.
 */
#pragma once

#include "game/messaging/SretvalAccount.h"

namespace purr::game {

class SretvalAuthenticate final : public SretvalAccount {
 public:
  SretvalAuthenticate(const Json& reply, const Json& sent, bool fDispatchEarlyLogin);
};

}  // namespace purr::game
