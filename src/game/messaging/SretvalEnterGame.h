#pragma once

#include "game/data/iCard.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalEnterGame : public SretvalJSON {
 public:
  SretvalEnterGame(const Json& reply, const Json& sent);

  /// The card that was bought and never collected, or null.
  std::shared_ptr<const iCard> card;
};

}  // namespace purr::game
