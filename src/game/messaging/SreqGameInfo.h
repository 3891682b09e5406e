#pragma once

#include "game/data/Kcard.h"
#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalGameInfo.h"

namespace purr::game {

/// Asks for a card kind's rules.
class SreqGameInfo final : public Sreq<SretvalGameInfo> {
 public:
  explicit SreqGameInfo(const Kcard& kcard) : Sreq(kcard.classSretvalInfo, Kreqid::GameInfo) {
    addToJSON("card", kcard.id);
  }
};

}  // namespace purr::game
