/*
 * Lists the bank's upgrades by rising level and finds one by its number.
 */
#include "game/data/Kbankupgrade.h"

#include <algorithm>

namespace purr::game {

// The highest level must stay last, because `Bank` takes `rg.back()` as the top, and
// `Bank::getUpgrade` looks up the next level by adding one.
const std::array<Kbankupgrade, 5> Kbankupgrade::rg{{
    {.level = 1, .multiplier = 2, .coin = 1'000},
    {.level = 2, .multiplier = 4, .coin = 20'000},
    {.level = 3, .multiplier = 8, .coin = 200'000},
    {.level = 4, .multiplier = 16, .coin = 1'000'000},
    {.level = 5, .multiplier = 32, .coin = 3'000'000},
}};

const Kbankupgrade* Kbankupgrade::fromLevel(int level) {
  const auto* found = std::ranges::find(rg, level, &Kbankupgrade::level);
  return found == rg.end() ? nullptr : found;
}

}  // namespace purr::game
