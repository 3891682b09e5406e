#pragma once

#include "journeys/Network.h"
#include "journeys/Tally.h"
#include "support/game/GameTest.h"

namespace purr::test {

/// One device, its network and a fresh server, with a watch on the promises that the game must always keep.
/// A broken one throws. It is no fixture, since one test goes through many worlds.
class World final : private GameTest {
 public:
  explicit World(std::uint64_t firstSeed = 1);

  using GameTest::app;
  using GameTest::backend;
  using GameTest::config;
  using GameTest::height;
  using GameTest::kill;
  using GameTest::width;

  /// Starts the game, killing the one that runs.
  void start();
  /// Lets time pass, and then checks what must hold at any moment.
  void wait(Seconds time);
  /// Game time over all starts.
  [[nodiscard]] Seconds elapsed() const { return _elapsed; }

  /// For a game at rest: the balance that it holds and shows is the server's.
  void checkBalance();
  /// Whether the device owes the player a guest account: one that it was given and that nothing replaced.
  [[nodiscard]] bool owesGuest();
  /// Restarts, and checks that this guest is back in the game with no help from the player.
  void checkGuestComesBack();

  Network network{backend};
  Tally tally;
  /// Runs at the end of every `wait`.
  Callback afterWait;
  /// Off for a game that is fed nonsense, which need only survive it.
  bool watched = true;

 private:
  void TestBody() override {}

  void noteAccount(const Errand& errand, const Json& reply);
  void checkSomethingToPress();
  void checkGuestIsStored();

  Seconds _elapsed{0};
  Seconds _elapsedBefore{0};
  Seconds _lastOffer{0};
  std::optional<std::string> _guest;
};

/// Ends a test, saying what went wrong and what the screen showed.
[[noreturn]] void complain(const std::string& problem);

}  // namespace purr::test
