#pragma once

#include <string>
#include <vector>

#include "game/data/CoinDebt.h"
#include "platform/core/Signal.h"

namespace purr::game {

/// The player's balance: the server's total, less what dialogs have yet to pay out.
class Coin final : public Owner {
 public:
  [[nodiscard]] static Coin& inst();

  /// Sets the balance, or adds to it. A dialog pays through its `CoinDebt` instead.
  void update(double value, bool fAccumulative = false);
  /// Sets the balance from the server's total.
  void setTotal(double total) { update(total - owed()); }
  /// Makes every open debt pay nothing: its account is gone.
  void cancelDebts();

  [[nodiscard]] double value() const { return _value; }
  [[nodiscard]] double getValue() const { return _value; }
  /// In the app's number format.
  [[nodiscard]] std::string getString() const;
  /// The sum of the open debts.
  [[nodiscard]] double owed() const;

  /// After every update, also one that changes nothing.
  Signal<> change;

 private:
  friend class CoinDebt;

  double _value = 0;
  std::vector<Weak<CoinDebt>> _debts;
};

}  // namespace purr::game
