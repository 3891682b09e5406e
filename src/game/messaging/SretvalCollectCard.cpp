/*
 * Applies a collected card to the tournament, the achievements and the game info, then announces
 * it.
 */
#include "game/messaging/SretvalCollectCard.h"

#include "game/data/GameInfo.h"
#include "game/data/Kcheevo.h"
#include "game/data/TourneyH.h"
#include "game/helpers/Dispatcher.h"
#include "game/messaging/Session.h"

namespace purr::game {

SretvalCollectCard::SretvalCollectCard(const Json& reply, const Json& sent)
    : SretvalJSON(reply, sent),
      fFinalTourneyCard(reply.has("fFinalTourneyCard")),
      coinWon(reply["coinWon"].number()) {
  TourneyH& tourney = TourneyH::inst();
  // Must come before the test below, which reads the mode that this resets.
  if (fFinalTourneyCard) tourney.resetTourneyMode();
  // A logout that overtook this answer has left no achievements to update.
  if (!tourney.fTourneyMode && !Session::inst().fLoggedOut()) {
    Kcheevo::updateCheevo(kcardOf(sent), reply["cheevo"]);
  }
  GameInfo::loadFromObject(reply);
  // Comes last, so that whoever hears of it finds the models already updated.
  Dispatcher::dispatchCollectCard();
}

}  // namespace purr::game
