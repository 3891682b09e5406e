/*
 * Ties a debt to the balance through `_creditor`: creation sets it, and whoever takes it out
 * first, by paying, absorbing or cancelling, settles the debt.
 */
#include "game/data/CoinDebt.h"

#include <cmath>

#include "game/data/Coin.h"

namespace purr::game {

CoinDebt::CoinDebt(double coin) : _coin(std::isfinite(coin) && coin > 0 ? coin : 0) {}

void CoinDebt::onCreate() {
  Coin& creditor = Coin::inst();
  _creditor = creditor;
  // Entries of debts that are gone are swept here, so the list doesn't grow with every payout.
  std::erase_if(creditor._debts, [](const Weak<CoinDebt>& debt) { return !debt; });
  creditor._debts.emplace_back(*this);
}

void CoinDebt::absorb(CoinDebt& other) {
  // Without its creditor, `other` pays nothing when disposed below.
  if (std::exchange(other._creditor, {})) _coin += other._coin;
  other.dispose();
}

void CoinDebt::onDispose() {
  if (const auto creditor = std::exchange(_creditor, {})) creditor->update(_coin, true);
}

}  // namespace purr::game
