#include "game/messaging/SretvalJSON.h"

#include <stdexcept>

#include "game/data/Coin.h"
#include "game/data/Kcard.h"
#include "game/data/Level.h"

namespace purr::game {

SretvalJSON::SretvalJSON(const Json& reply, const Json& /*sent*/) {
  // The debts come first, so that the total is set less these too.
  if (reply.has("level")) Level::inst().loadFromObject(reply);
  if (reply.has("coinCollected")) _debtCollected = make<CoinDebt>(reply["coinCollected"].number());
  if (reply["coin"].isNumber()) Coin::inst().setTotal(reply["coin"].number());
}

const Kcard& SretvalJSON::kcardOf(const Json& message) {
  // An absent id reads as 0, like any integer.
  const Kcard* kcard = Kcard::fromJson(message["card"].isNull() ? Json(0) : message["card"]);
  if (!kcard) throw std::runtime_error("The answer names no known card kind");
  return *kcard;
}

std::shared_ptr<const iCard> SretvalJSON::readCard(const Kcard& kcard, const Json& object) {
  auto card = kcard.buildCard();
  card->buildFromObject(object);
  return card;
}

}  // namespace purr::game
