/*
 * Hands the whole reply to the shared tournament model, after the base has applied its level and
 * coins.
 */
#pragma once

#include "game/data/TourneyH.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalEnterTournament final : public SretvalJSON {
 public:
  SretvalEnterTournament(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
    TourneyH::inst().setData(reply);
  }
};

}  // namespace purr::game
