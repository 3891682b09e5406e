#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalEnterGame.h"

namespace purr::game {

/// Asks where the player stands in a card kind's game.
class SreqEnterGame final : public Sreq<SretvalEnterGame, SreqGame> {
 public:
  explicit SreqEnterGame(const Kcard& kcard) : Sreq(kcard.classSretvalEnterGame, Kreqid::EnterGame, kcard) {}
};

}  // namespace purr::game
