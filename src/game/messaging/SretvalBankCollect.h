/*
 * The answer to emptying the bank, which keeps the collected coins for the caller.
 */
#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalBankCollect final : public SretvalJSON {
 public:
  SretvalBankCollect(const Json& reply, const Json& sent);

  Ref<CoinDebt> coinCollected;
};

}  // namespace purr::game
