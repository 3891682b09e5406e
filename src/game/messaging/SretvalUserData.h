#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalUserData final : public SretvalJSON {
 public:
  SretvalUserData(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
    loadAccount(reply, /*fSkipSessionId=*/true);
  }
};

}  // namespace purr::game
