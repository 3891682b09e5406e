/*
 * Tests that a reply names an account, and loads that account and its bank into the models.
 */
#include "game/messaging/SretvalAccount.h"

#include "game/data/Bank.h"
#include "game/data/Usr.h"

namespace purr::game {

bool SretvalAccount::fUsable(const Json& reply) {
  // A name that yields no text counts as an empty one, and both are turned down.
  return !reply["username"].text().value_or("").empty();
}

void SretvalAccount::loadAccount(const Json& reply, bool fSkipSessionId) {
  Usr::inst().fromResponse(reply, fSkipSessionId);
  Bank::inst().loadBasicData(reply);
  Bank::inst().loadUserData(reply);
}

}  // namespace purr::game
