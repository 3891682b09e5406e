/*
 * Sends nothing beyond the common keys; the coins and the bank's new state come with the answer.
 */
#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalBankCollect.h"

namespace purr::game {

/// Empties the bank.
class SreqBankCollect final : public Sreq<SretvalBankCollect> {
 public:
  SreqBankCollect() : Sreq(buildAnswer<SretvalBankCollect>, Kreqid::BankCollect) {}
};

}  // namespace purr::game
