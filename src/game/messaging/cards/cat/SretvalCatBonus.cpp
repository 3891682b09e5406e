/*
 * Reads one of two answers to a bonus request: how many choices a step has, or the values under
 * them.
 */
#include "game/messaging/cards/cat/SretvalCatBonus.h"

#include <algorithm>

namespace purr::game {

SretvalCatBonus::SretvalCatBonus(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
  if (reply.has("cChoice")) {
    cChoice = std::clamp(reply["cChoice"].integer(), 0, BonusStepCat::kMaxChoices);
    // The prize stays NaN here, so fContinue() is false for such an answer.
    return;
  }
  won = reply["won"].number();
  for (const Json& value : reply["rgwon"].elements()) rgwon.push_back(value.number());
}

}  // namespace purr::game
