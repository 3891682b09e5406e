#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalCollectCard.h"

namespace purr::game {

/// Collects the winnings of the card in play.
class SreqCollectCard final : public Sreq<SretvalCollectCard, SreqGame> {
 public:
  explicit SreqCollectCard(const Kcard& kcard)
      : Sreq(kcard.classSretvalCollect, Kreqid::CollectCard, kcard) {}
};

}  // namespace purr::game
