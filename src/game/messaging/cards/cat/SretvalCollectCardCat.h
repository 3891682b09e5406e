/*
 * Lets the base deal with the collected card, then gives the same reply to ConstCat to load the
 * discoveries.
 */
#pragma once

#include "game/card/cat/ConstCat.h"
#include "game/messaging/SretvalCollectCard.h"

namespace purr::game {

class SretvalCollectCardCat final : public SretvalCollectCard {
 public:
  SretvalCollectCardCat(const Json& reply, const Json& sent) : SretvalCollectCard(reply, sent) {
    ConstCat::inst().loadDiscovered(reply);
  }
};

}  // namespace purr::game
