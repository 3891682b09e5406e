/*
 * Spreads the reply with the card's rules over the shared models: the cats, the constants and the
 * backgrounds. The constants live in one shared instance, so each new reply overwrites the values
 * that the last one set.
 */
#include "game/messaging/cards/cat/SretvalCatInfo.h"

#include "game/card/cat/ConstCat.h"
#include "game/card/cat/KbackgroundCat.h"
#include "game/card/cat/Kcat.h"

namespace purr::game {

SretvalCatInfo::SretvalCatInfo(const Json& reply, const Json& sent) : SretvalGameInfo(reply, sent) {
  Kcat::fromResponse(reply["cats"]);
  ConstCat& constants = ConstCat::inst();
  constants.multiplierMatch = reply["multiplierMatch"].integer();
  constants.multiplierMiddle = reply["multiplierMiddle"].integer();
  constants.cCatSlots = reply["cCatSlots"].integer();
  constants.cMatchRequired = reply["cMatchRequired"].integer();
  KbackgroundCat::fromResponse(reply["backgrounds"]);
}

}  // namespace purr::game
