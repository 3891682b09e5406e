#pragma once

#include <vector>

#include "game/messaging/SretvalJSON.h"
#include "game/messaging/cards/cat/bonus/BonusStepCat.h"
#include "platform/core/Numbers.h"

namespace purr::game {

class SretvalCatBonus final : public SretvalJSON {
 public:
  SretvalCatBonus(const Json& reply, const Json& sent);

  /// Whether the pick was a planet, so that another step follows.
  [[nodiscard]] bool fContinue() const { return won == BonusStepCat::kPlanet; }

  /// How many items the step offers, when that was asked.
  int cChoice = 0;
  /// The value of the picked item, and of every item of the step.
  double won = kNaN;
  std::vector<double> rgwon;
};

}  // namespace purr::game
