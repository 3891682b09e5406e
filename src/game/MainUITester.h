#pragma once

namespace purr::game {

/// The game's entry.
class MainUITester {
 public:
  /// Starts the game in the running app, which must have been given a `Config` and its storage.
  static void start();
  /// The first half of that: picks the platform and the asset scale and composes the game, showing nothing.
  static void prepare();
};

}  // namespace purr::game
