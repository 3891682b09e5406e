/*
 * The answer to collecting a card, which other answers may extend.
 */
#pragma once

#include "game/messaging/SretvalJSON.h"

namespace purr::game {

class SretvalCollectCard : public SretvalJSON {
 public:
  SretvalCollectCard(const Json& reply, const Json& sent);

  // Tells whether the reply has the key, whatever its value.
  bool fFinalTourneyCard;
  double coinWon;
};

}  // namespace purr::game
