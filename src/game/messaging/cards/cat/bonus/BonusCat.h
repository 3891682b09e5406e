#pragma once

#include "game/messaging/cards/cat/bonus/BonusStepCat.h"

namespace purr::game {

/// The record of a bonus game that was begun or finished before.
struct BonusCat {
  /// Reads up to the first step that cannot be replayed, from where the game goes on live.
  explicit BonusCat(const Json& object);

  std::vector<BonusStepCat> rgbonusstep;
  /// The coins of the finished game; `BonusStepCat::kPlanet` while it is unfinished.
  double won = BonusStepCat::kPlanet;
};

}  // namespace purr::game
