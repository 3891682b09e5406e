/*
 * Adds the achievement's id to the keys of a card kind's game.
 */
#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalCollectCheevo.h"

namespace purr::game {

/// Collects an achievement's reward.
class SreqCollectCheevo final : public Sreq<SretvalCollectCheevo, SreqGame> {
 public:
  SreqCollectCheevo(const Kcard& kcard, int id)
      : Sreq(buildAnswer<SretvalCollectCheevo>, Kreqid::CollectCheevo, kcard) {
    // The id travels as "cheevo" here, while the answer finds it under "id".
    addToJSON("cheevo", id);
  }
};

}  // namespace purr::game
