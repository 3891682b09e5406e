#pragma once

#include <deque>

#include "server/RandomDealer.h"

namespace purr::test {

using server::Cat;
using server::Cats;
using server::Coins;
using server::kPlanet;

/// What lies under each choice of one bonus step.
using BonusChoices = std::vector<Coins>;

/// A step in which the player finds a planet, whichever choice is picked.
[[nodiscard]] inline BonusChoices planetStep(std::size_t choices = 3) {
  return BonusChoices(choices, kPlanet);
}

/// A step that ends the bonus game with `coins`, whichever choice is picked.
[[nodiscard]] inline BonusChoices coinStep(Coins coins, std::size_t choices = 3) {
  return BonusChoices(choices, coins);
}

/// Deals what a test has queued, and by chance once that has run out.
class ScriptedDealer final : public server::RandomDealer {
 public:
  using RandomDealer::RandomDealer;

  [[nodiscard]] Cats dealCats() override {
    return cards.empty() ? RandomDealer::dealCats() : takeFirst(cards);
  }

  [[nodiscard]] BonusChoices dealBonusStep(std::size_t step, Coins price) override {
    return steps.empty() ? RandomDealer::dealBonusStep(step, price) : takeFirst(steps);
  }

  std::deque<Cats> cards;
  std::deque<BonusChoices> steps;

 private:
  template <class T>
  static T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
  }
};

}  // namespace purr::test
