#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SretvalBankUpgrade.h"

namespace purr::game {

/// Buys the bank's next level.
class SreqBankUpgrade final : public Sreq<SretvalBankUpgrade> {
 public:
  SreqBankUpgrade() : Sreq(buildAnswer<SretvalBankUpgrade>, Kreqid::BankUpgrade) {}
};

}  // namespace purr::game
