#pragma once

#include "support/game/CardTest.h"

namespace purr::test {

/// Plays the whole game through its HUD.
class HudTest : public CardTest {
 protected:
  /// Enters the game, and waits for the HUD's parts to slide into place.
  void enterHud();
  /// Runs until no `T` shows.
  template <class T>
  void awaitGone() {
    await(
        "the end of a view", [] { return find<T>() == nullptr; }, 30s);
  }

  /// Buys a card with these cats, scratches it and presses Collect.
  void playCard(const Cats& cats);

  [[nodiscard]] static std::string balanceShown();
  /// Lets the counter come to rest, and checks it and the model against the server.
  void expectServersBalance();
};

}  // namespace purr::test
