#pragma once

#include "game/messaging/SretvalGameInfo.h"

namespace purr::game {

/// The cats' names and pays, the card's constants and the backgrounds' prices.
class SretvalCatInfo final : public SretvalGameInfo {
 public:
  SretvalCatInfo(const Json& reply, const Json& sent);
};

}  // namespace purr::game
