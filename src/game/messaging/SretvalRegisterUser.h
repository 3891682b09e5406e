/*
 * Declares the answer to a registration, which takes effect while it is being constructed.
 */
#pragma once

#include "game/messaging/SretvalAccount.h"

namespace purr::game {

class SretvalRegisterUser final : public SretvalAccount {
 public:
  SretvalRegisterUser(const Json& reply, const Json& sent);
};

}  // namespace purr::game
