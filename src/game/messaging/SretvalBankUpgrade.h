/*
 * Brings the bank up to date from the reply to an upgrade.
 */
#pragma once

#include "game/data/Bank.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalBankUpgrade final : public SretvalJSON {
 public:
  SretvalBankUpgrade(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
    // The reply is loaded as it came; a collection sets "dtickCollected" first.
    Bank::inst().loadUserData(reply);
  }
};

}  // namespace purr::game
