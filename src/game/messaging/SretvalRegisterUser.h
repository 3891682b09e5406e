#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalRegisterUser final : public SretvalJSON {
 public:
  SretvalRegisterUser(const Json& reply, const Json& sent);
};

}  // namespace purr::game
