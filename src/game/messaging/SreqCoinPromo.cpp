/*
 * Sends a promotion's bit along with the keys of the current card kind's game.
 */
#include "game/messaging/SreqCoinPromo.h"

#include "game/data/GameCurrent.h"

namespace purr::game {

// A current card kind must be set by now, since it is dereferenced here.
SreqCoinPromo::SreqCoinPromo(const Kcoinpromo& kcoinpromo)
    : Sreq(buildAnswer<SretvalCoinPromo>, Kreqid::CoinPromo, *GameCurrent::kcardCurrent()) {
  addToJSON("bit", kcoinpromo.bit);
}

}  // namespace purr::game
