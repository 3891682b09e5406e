#pragma once

#include <vector>

#include "server/Card.h"

namespace purr::server {

/// Decides everything that is left to chance.
class Dealer {
 public:
  virtual ~Dealer() = default;

  /// The cats of the next card.
  [[nodiscard]] virtual Cats dealCats() = 0;
  /// What lies under each choice of a bonus step, counted from 0, on a card of that price.
  [[nodiscard]] virtual std::vector<Coins> dealBonusStep(std::size_t step, Coins price) = 0;
};

}  // namespace purr::server
