/*
 * Loads the account from a reply with user data, asking loadAccount() to skip the session id.
 */
#pragma once

#include "game/messaging/SretvalAccount.h"

namespace purr::game {

class SretvalUserData final : public SretvalAccount {
 public:
  SretvalUserData(const Json& reply, const Json& sent) : SretvalAccount(reply, sent) {
    loadAccount(reply, /*fSkipSessionId=*/true);
  }
};

}  // namespace purr::game
