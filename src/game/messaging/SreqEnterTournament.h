/*
 * Adds the entry price to the keys of a card kind's game.
 */
#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalEnterTournament.h"

namespace purr::game {

/// Pays a tournament's entry price.
class SreqEnterTournament final : public Sreq<SretvalEnterTournament, SreqGame> {
 public:
  SreqEnterTournament(const Kcard& kcard, double price)
      : Sreq(buildAnswer<SretvalEnterTournament>, Kreqid::EnterTournament, kcard) {
    // Distinct from "priceTourney", which the base adds only if tournament mode is already on.
    addToJSON("price", price);
  }
};

}  // namespace purr::game
