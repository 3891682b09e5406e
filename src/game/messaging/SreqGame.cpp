/*
 * Adds the card kind to the common keys, and the game's id and the tournament's price where they
 * apply.
 */
#include "game/messaging/SreqGame.h"

#include "game/data/TourneyH.h"
#include "game/data/Usr.h"

namespace purr::game {

SreqGame::SreqGame(Kreqid kreqid, const Kcard& kcard) : SreqJSON(kreqid) {
  // Without a known game the key is left out, not sent empty.
  if (Usr::inst().fHasDocIdGame(kcard)) addToJSON("docIdGame", Usr::inst().getDocIdGame(kcard));
  addToJSON("card", kcard.id);
  if (TourneyH::inst().fTourneyMode) addToJSON("priceTourney", TourneyH::inst().price);
}

}  // namespace purr::game
