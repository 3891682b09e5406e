/*
 * Tracks tournament mode, entry price and winnings from server answers.
 */
#include "game/data/TourneyH.h"

#include "platform/core/Context.h"

namespace purr::game {

TourneyH& TourneyH::inst() {
  return appState<TourneyH>();
}

void TourneyH::setData(const Json& response) {
  if (!response.has("priceTourney")) return;
  fTourneyMode = true;
  price = response["priceTourney"].number();
  // An answer with a price but no info still turns the mode on and keeps the earlier winnings.
  if (!response.has("tourneyInfo")) return;
  const Json info = response["tourneyInfo"];
  _coinWon = info["coinWon"].number();
}

void TourneyH::resetTourneyMode() {
  fTourneyMode = false;
  price = kNoPrice;
}

}  // namespace purr::game
