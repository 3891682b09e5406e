#pragma once

#include "platform/core/Owner.h"

namespace purr::game {

class Kcoinpromo;

/// Takes a promotion, and thanks the player once they have had time to act on it and the server has paid.
/// Start one with `make`; the game screen keeps it, since the answer may come after the store has closed.
class PromoClaim final : public Owner {
 public:
  /// What the player is told; the server decides what is granted.
  static constexpr double kCoinShown = 1000;
  static constexpr Seconds kDelayThanks = 6s;

  explicit PromoClaim(Kcoinpromo& kcoinpromo) : _kcoinpromo(kcoinpromo) {}

 private:
  void onCreate() override;
  void thankAfterBoth();

  Kcoinpromo& _kcoinpromo;
  /// The delay and the answer, in either order.
  int _cAwaited = 2;
};

}  // namespace purr::game
