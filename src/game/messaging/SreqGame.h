#pragma once

#include "game/data/Kcard.h"
#include "game/messaging/SreqJSON.h"

namespace purr::game {

/// The body of a request about one card kind's game.
class SreqGame : public SreqJSON {
 protected:
  SreqGame(Kreqid kreqid, const Kcard& kcard);
};

}  // namespace purr::game
