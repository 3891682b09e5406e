/*
 * Applies the reply for a game that is entered. Once the base has taken the level and coins, the
 * kind named by the reply gets its cheevos, document id and promo flags, and a card still open is
 * rebuilt.
 */
#include "game/messaging/SretvalEnterGame.h"

#include "game/data/FlagSet.h"
#include "game/data/GameInfo.h"
#include "game/data/Kcard.h"
#include "game/data/Kcheevo.h"
#include "game/data/Kcoinpromo.h"
#include "game/data/TourneyH.h"
#include "game/data/Usr.h"

namespace purr::game {

SretvalEnterGame::SretvalEnterGame(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
  const Kcard& kcard = kcardOf(reply);
  Kcheevo::initializeCheevo(kcard, reply["cheevo"]);
  Usr::inst().addDocIdGame(kcard, reply["docIdGame"].text());
  GameInfo::loadFromObject(reply);
  const FlagSet flagsetPromo(reply["bitPromo"].number());
  // Writes every promo of the kind, so one whose bit is missing from the mask goes back to not
  // done.
  for (Kcoinpromo* kcoinpromo : kcard.rgkcoinpromo) kcoinpromo->setDone(flagsetPromo.fSet(kcoinpromo->bit));
  TourneyH::inst().setData(reply);
  if (reply["cardCurrent"].isObject()) card = readCard(kcard, reply["cardCurrent"]);
}

}  // namespace purr::game
