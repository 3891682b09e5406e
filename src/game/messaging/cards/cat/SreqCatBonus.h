#pragma once

#include "game/messaging/SreqGameChoice.h"
#include "game/messaging/cards/cat/SretvalCatBonus.h"

namespace purr::game {

/// Picks an item in a step of the bonus game in that space or, without a pick, asks how many there are.
class SreqCatBonus final : public SreqGameChoice<SretvalCatBonus> {
 public:
  static constexpr int kNoChoice = -1;

  SreqCatBonus(int iPosition, int iStep, int iChoice = kNoChoice) : SreqGameChoice(Kcard::Purrvana()) {
    addToJSON("iPosition", iPosition);
    addToJSON("iChoice", iChoice);
    addToJSON("iStep", iStep);
  }
};

}  // namespace purr::game
