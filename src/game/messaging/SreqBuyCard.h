#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalBuyCard.h"

namespace purr::game {

/// Buys a card at a bet, which is 0 in a tournament.
class SreqBuyCard final : public Sreq<SretvalBuyCard, SreqGame> {
 public:
  SreqBuyCard(const Kcard& kcard, double price) : Sreq(buildAnswer<SretvalBuyCard>, Kreqid::BuyCard, kcard) {
    addToJSON("price", price);
  }
};

}  // namespace purr::game
