/*
 * Keeps the count of collected cards in the app's state, where static calls set and read it
 * without an instance.
 */
#pragma once

#include "platform/core/Context.h"
#include "platform/core/Json.h"

namespace purr::game {

/// The server's counters for this player.
class GameInfo {
 public:
  static void loadFromObject(const Json& object) {
    appState<GameInfo>()._cardsCollected = object["cardsCollected"].integer();
  }
  [[nodiscard]] static int cardsCollected() { return appState<GameInfo>()._cardsCollected; }

 private:
  // Stays 0 until the first load, and each load replaces it.
  int _cardsCollected = 0;
};

}  // namespace purr::game
