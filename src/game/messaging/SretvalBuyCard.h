/*
 * The answer to buying a card, with the card itself.
 */
#pragma once

#include "game/data/iCard.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalBuyCard final : public SretvalJSON {
 public:
  SretvalBuyCard(const Json& reply, const Json& sent);

  // The price the server replied with, which is not copied from the request.
  double price;
  std::shared_ptr<const iCard> card;
};

}  // namespace purr::game
