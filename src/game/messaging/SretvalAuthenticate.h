#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalAuthenticate final : public SretvalJSON {
 public:
  SretvalAuthenticate(const Json& reply, const Json& sent, bool fDispatchEarlyLogin);
};

}  // namespace purr::game
