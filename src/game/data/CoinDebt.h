#pragma once

#include "platform/core/Owner.h"

namespace purr::game {

class Coin;

/// Coins that the server has paid, but that the balance leaves out until a dialog has shown them.
/// They join it exactly once: at `credit`, or when the debt is disposed or dropped. After a logout or a
/// login they never do.
class CoinDebt final : public Owner {
 public:
  /// An amount that is no positive number counts as 0.
  explicit CoinDebt(double coin);

  [[nodiscard]] double coin() const { return _coin; }
  void credit() { dispose(); }

  /// Takes over what `other` owes.
  void absorb(CoinDebt& other);

 private:
  friend class Coin;

  void onCreate() override;
  void onDispose() override;

  double _coin;
  /// Null once the debt is paid or cancelled.
  Weak<Coin> _creditor;
};

}  // namespace purr::game
