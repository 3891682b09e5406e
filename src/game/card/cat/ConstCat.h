#pragma once

#include "game/data/FlagSet.h"
#include "platform/core/Context.h"
#include "platform/core/Json.h"

namespace purr::game {

/// The constants of play, as the server last sent them.
struct ConstCat {
  [[nodiscard]] static ConstCat& inst() { return appState<ConstCat>(); }

  void loadDiscovered(const Json& reply) {
    flagsetCatDiscovered = FlagSet(reply["bitCatDiscovered"].number());
  }

  /// How many spaces of one cat triple their rewards.
  int multiplierMatch = 0;
  /// The pay factor of slot 0, the middle space.
  int multiplierMiddle = 0;
  int cCatSlots = 0;
  int cMatchRequired = 0;
  /// Bit n: the player has found the cat whose id is n.
  FlagSet flagsetCatDiscovered;
};

}  // namespace purr::game
