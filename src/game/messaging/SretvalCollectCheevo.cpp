/*
 * Updates the achievement whose reward was collected.
 */
#include "game/messaging/SretvalCollectCheevo.h"

#include "game/data/Kcheevo.h"

namespace purr::game {

SretvalCollectCheevo::SretvalCollectCheevo(const Json& reply, const Json& sent) : SretvalJSON(reply, sent) {
  // Both the card kind and the id are read from the reply; if they match no achievement, none is
  // updated.
  if (const auto kcheevo = Kcheevo::getCheevoById(kcardOf(reply), reply["id"])) {
    kcheevo->update(reply["cheevo"]);
  }
}

}  // namespace purr::game
