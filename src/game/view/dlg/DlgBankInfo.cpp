/*
 * Fills the help dialog with two texts, giving the bank's limit in days (72 hours read as 3) and
 * its current coins per minute.
 */
#include "game/view/dlg/DlgBankInfo.h"

#include <fmt/format.h>

#include "game/data/Bank.h"

namespace purr::game {

void DlgBankInfo::build() {
  constexpr int kHoursPerDay = 24;
  const Bank& bank = Bank::inst();
  addText(
      fmt::format("Your Bank earns Coins for you over time.\n\n"
                  "You can collect your Coins every 6 hours, but they'll keep increasing for up to {} Days!",
                  bank.maxHoursInvest() / kHoursPerDay));
  addText(fmt::format("Coin Earned Per Minute:\n{}", bank.coinPerMinute()));
  showModal();
}

}  // namespace purr::game
