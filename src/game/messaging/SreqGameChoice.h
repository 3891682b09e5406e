#pragma once

#include "game/messaging/Sreq.h"
#include "game/messaging/SreqGame.h"
#include "game/messaging/SretvalJSON.h"

namespace purr::game {

/// One step of a card's bonus game. A kind extends it with its keys, and names its own choice answer.
template <class Answer>
class SreqGameChoice : public Sreq<Answer, SreqGame> {
 protected:
  explicit SreqGameChoice(const Kcard& kcard)
      : Sreq<Answer, SreqGame>(
            [&kcard](const Json& reply, const Json& sent) {
              return std::static_pointer_cast<Answer>(kcard.classSretvalChoice(reply, sent));
            },
            Kreqid::GameChoice, kcard) {}
};

}  // namespace purr::game
