/*
 * Rebuilds a recorded game from the keys "iStep0" to "iStep9", passing over those that are absent.
 */
#include "game/messaging/cards/cat/bonus/BonusCat.h"

namespace purr::game {
namespace {

constexpr int kMaxSteps = 10;

}  // namespace

BonusCat::BonusCat(const Json& object) {
  for (int iStep = 0; iStep < kMaxSteps; ++iStep) {
    const std::string key = "iStep" + std::to_string(iStep);
    if (!object.has(key)) continue;
    const auto step = BonusStepCat::fromObject(object[key]);
    // Leaves the reply's total unread too, so the amount stays that of the last good step.
    if (!step) return;
    rgbonusstep.push_back(*step);
    won = step->won;
  }
  if (object["won"].isNumber()) won = object["won"].number();
}

}  // namespace purr::game
