/*
 * The answer to collecting an achievement's reward, which keeps no data of its own.
 */
#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalCollectCheevo final : public SretvalJSON {
 public:
  SretvalCollectCheevo(const Json& reply, const Json& sent);
};

}  // namespace purr::game
