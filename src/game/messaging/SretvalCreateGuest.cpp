/*
 * Counts the new guest and loads it as the current account.
 */
#include "game/messaging/SretvalCreateGuest.h"

#include "game/data/Usr.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace purr::game {

SretvalCreateGuest::SretvalCreateGuest(const Json& reply, const Json& sent) : SretvalAccount(reply, sent) {
  Usr& usr = Usr::inst();
  // Adding 1.0 makes the sum a double, so the addition itself cannot overflow an int.
  usr.cGuestCreated = toInt(usr.cGuestCreated + 1.0);
  loadAccount(reply);
  trace("New user created: {}", usr.docId.value_or("null"));
}

}  // namespace purr::game
