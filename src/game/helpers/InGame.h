#pragma once

#include "platform/core/Lifetime.h"

namespace purr::game {

/// Whether the player is in the game: logged in, with the HUD up and the GPU dialogs ready.
class InGame {
 public:
  [[nodiscard]] static bool fNow();
  /// Calls back once: at once if the player is in the game, else on the next entry.
  static void when(Lifetime owner, Callback callback);
  /// For the root, which alone knows.
  static void set(bool fInGame);
};

}  // namespace purr::game
