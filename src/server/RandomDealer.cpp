/*
 * Draws cats and bonus choices from one engine under one lock, so for a given seed the order of
 * calls decides the results.
 */
#include "server/RandomDealer.h"

#include <algorithm>
#include <cmath>

namespace purr::server {

RandomDealer::RandomDealer(std::optional<std::uint64_t> seed)
    : _engine(seed ? *seed : std::random_device{}()) {}

Cats RandomDealer::dealCats() {
  const std::scoped_lock lock(_dealing);
  Cats cats{};
  for (std::size_t space = 0; space < cats.size(); ++space) {
    cats[space] = draw(space == 0 ? &rules::CatRule::marblesMiddle : &rules::CatRule::marbles);
  }
  return cats;
}

std::vector<Coins> RandomDealer::dealBonusStep(std::size_t step, Coins price) {
  // A step past the last rule takes the last.
  const auto& rule = rules::kBonusSteps[std::min(step, rules::kBonusSteps.size() - 1)];
  std::vector<Coins> choices(rule.planets, kPlanet);
  for (int prize = 0; prize < rule.choices - rule.planets; ++prize) {
    // At price 100, pay 2 and payStep 0.5, the prizes run 200, 250, 300.
    choices.push_back(std::llround(static_cast<double>(price) * (rule.pay + prize * rule.payStep)));
  }
  const std::scoped_lock lock(_dealing);
  std::ranges::shuffle(choices, _engine);
  return choices;
}

// The caller holds `_dealing`. With bags of 3, 2 and 5, marble 4 passes the first, becomes 1 and
// stops at the second.
Cat RandomDealer::draw(int rules::CatRule::*bag) {
  int marbles = 0;
  for (const auto& rule : rules::kCats) marbles += rule.*bag;
  int marble = std::uniform_int_distribution(0, marbles - 1)(_engine);
  std::size_t cat = 0;
  while (marble >= rules::kCats[cat].*bag) marble -= rules::kCats[cat++].*bag;
  return static_cast<Cat>(cat);
}

}  // namespace purr::server
