#pragma once

#include <array>

namespace purr::game {

/// A level to which the bank can be upgraded.
struct Kbankupgrade {
  static const std::array<Kbankupgrade, 5> rg;

  /// Null when there is no such level.
  [[nodiscard]] static const Kbankupgrade* fromLevel(int level);

  int level;
  /// Of the bank's base rate.
  double multiplier;
  /// The price of reaching it.
  double coin;
};

}  // namespace purr::game
