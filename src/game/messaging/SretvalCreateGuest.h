#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalCreateGuest final : public SretvalJSON {
 public:
  SretvalCreateGuest(const Json& reply, const Json& sent);
};

}  // namespace purr::game
