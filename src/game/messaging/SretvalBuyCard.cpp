/*
 * Reads the bought card and its price from the reply.
 */
#include "game/messaging/SretvalBuyCard.h"

namespace purr::game {

// The card kind that decides how to read the card comes from the request, not from the reply.
SretvalBuyCard::SretvalBuyCard(const Json& reply, const Json& sent)
    : SretvalJSON(reply, sent),
      price(reply["price"].number()),
      card(readCard(kcardOf(sent), reply["card"])) {}

}  // namespace purr::game
