/*
 * Parses one recorded step, or gives none when it cannot be used.
 */
#include "game/messaging/cards/cat/bonus/BonusStepCat.h"

#include <cmath>

namespace purr::game {

std::optional<BonusStepCat> BonusStepCat::fromObject(const Json& object) {
  BonusStepCat step;
  for (const Json& choice : object["choices"].elements()) step.rgchoices.push_back(choice.number());
  step.iChoice = object["iChoice"].integer();
  step.won = object["choices"].at(step.iChoice).number();
  // Exactly 32 choices still pass; 33, or a pick whose value is NaN, reject the whole step.
  if (std::isnan(step.won) || step.rgchoices.size() > kMaxChoices) return std::nullopt;
  return step;
}

}  // namespace purr::game
