/*
 * Enters the game as the base does, then gives the same reply to ConstCat to load the discoveries.
 */
#pragma once

#include "game/card/cat/ConstCat.h"
#include "game/messaging/SretvalEnterGame.h"

namespace purr::game {

class SretvalEnterGameCat final : public SretvalEnterGame {
 public:
  SretvalEnterGameCat(const Json& reply, const Json& sent) : SretvalEnterGame(reply, sent) {
    ConstCat::inst().loadDiscovered(reply);
  }
};

}  // namespace purr::game
