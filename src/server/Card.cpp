/*
 * Works out what a card pays by adding up its spaces, with bonus games supplying the reward of
 * Galactic ones.
 */
#include "server/Card.h"

#include <algorithm>
#include <cmath>

namespace purr::server {

int Card::count(Cat cat) const {
  return static_cast<int>(std::ranges::count(cats, cat));
}

bool Card::matches(Cat cat) const {
  // Without the first test, enough blank spaces would count as a match.
  return cat != Cat::Empty && count(cat) >= rules::kCatsToMatch;
}

std::optional<Coins> Card::bonusWon(std::size_t space) const {
  const auto& steps = bonusSteps.at(space);
  // Only the newest step matters: a planet there means that another step follows, and any other
  // value ends the game.
  if (steps.empty() || !steps.back().picked()) return std::nullopt;
  const Coins value = steps.back().choices.at(steps.back().pick);
  if (value == kPlanet) return std::nullopt;
  return value;
}

std::optional<Coins> Card::total() const {
  Coins sum = 0;
  for (std::size_t space = 0; space < cats.size(); ++space) {
    const Cat cat = cats[space];
    const int factor = space == 0 ? rules::kMiddleFactor : 1;
    Coins reward = 0;
    if (cat == Cat::Galactic) {
      const auto bonus = bonusWon(space);
      if (!bonus) return std::nullopt;
      reward = *bonus * factor;
    } else {
      // In doubles and in this order, as the client works it out: any other way can differ by a coin.
      const double pay = rules::kCats.at(static_cast<std::size_t>(cat)).percentPay;
      // Rounded up per space, before the match factor: price 10 at pay 0.25 outside the middle
      // gives 2.5, so 3, and a match multiplies that 3.
      reward = static_cast<Coins>(std::ceil(static_cast<double>(price) * pay * factor));
    }
    sum += matches(cat) ? reward * rules::kMatchFactor : reward;
  }
  return sum;
}

}  // namespace purr::server
