#pragma once

#include "game/data/Kcoinpromo.h"
#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalCoinPromo.h"

namespace purr::game {

/// Claims a promotion's coins, in the game of the current card kind.
class SreqCoinPromo final : public Sreq<SretvalCoinPromo, SreqGame> {
 public:
  explicit SreqCoinPromo(const Kcoinpromo& kcoinpromo);
};

}  // namespace purr::game
