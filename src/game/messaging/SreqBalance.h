#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

/// Asks for the player's data, and takes only the coin total and the level from it.
class SreqBalance final : public Sreq<SretvalJSON> {
 public:
  SreqBalance() : Sreq(buildAnswer<SretvalJSON>, Kreqid::UserData) {}
};

}  // namespace purr::game
