#pragma once

#include <gtest/gtest.h>

#include "game/Config.h"
#include "game/messaging/SretvalJSON.h"
#include "support/app/TestApp.h"
#include "support/backend/LocalBackend.h"
#include "support/game/WindowSizes.h"

namespace purr::test {

/// Runs the game, or as much of it as a test needs, against the real server and the built assets.
/// Set the fields first. The server and the player's files outlast restarts.
class GameTest : public testing::Test, protected StageSearch {
 protected:
  /// The seed decides both the game's chances and the server's.
  explicit GameTest(std::uint64_t firstSeed = 1);

  /// Starts the whole game, killing the one that runs, and returns at once.
  void launch();
  /// Runs until the HUD is up, launching first if nothing runs. Throws when it never comes.
  void enterGame();
  /// Kills the game, launches it and enters it again.
  void restart();
  /// The same, in a window of that size.
  void restartIn(WindowSize window) {
    width = window.width;
    height = window.height;
    restart();
  }
  /// Ends the game at once, as a power cut would.
  void kill() { _app.reset(); }

  /// Starts the models and the protocol only: nothing is loaded, sent or shown.
  void startBare();
  /// Starts bare and stores that `count` guests were made on this device: at 20, no further one is made.
  void storeGuestCount(int count);
  /// The same, then makes a guest and enters the game's protocol, so that every model is filled.
  void startModels();
  /// The same, then loads all art and makes the cat kind current, as a game screen would, but shows nothing.
  /// Gives the empty container that stands for the game screen.
  Container& startWidgets();

  [[nodiscard]] TestApp& app();
  void run(Seconds time) { app().run(time); }
  /// Runs until `done` holds. Throws, naming `what`, when it does not within `limit`.
  void await(std::string_view what, const std::function<bool()>& done, Seconds limit = 15s);
  /// Runs until a `T` shows, and gives it.
  template <class T>
  T& await(Seconds limit = 15s) {
    std::ignore = app().runUntil([] { return find<T>() != nullptr; }, limit);
    return get<T>();
  }
  /// Runs until a text that contains `part` shows.
  void awaitText(std::string_view part, Seconds limit = 15s);
  /// Sends the request, and tells whether it called back within a moment.
  template <class Request>
  bool ask(const Request& request) {
    const Owner caller;
    bool answered = false;
    request.send(caller, [&answered](const game::SretvalJSON&) { answered = true; });
    run(0.2s);
    return answered;
  }

  /// Waits for the login or registration form, types into its fields and submits it.
  void submitForm(std::string_view username, std::string_view password, std::string_view email = {});
  /// The same, without submitting it.
  void fillForm(std::string_view username, std::string_view password, std::string_view email = {});

  LocalBackend backend;
  game::Config config;
  int width = 640;
  int height = 400;
  std::uint64_t seed;
  game::Kplat platform = game::Kplat::Windows;
  /// Runs at every start, before the game does: the place to `provide` a store or a page.
  std::function<void(App&)> beforeStart;
  const std::shared_ptr<TempDirectory> home = std::make_shared<TempDirectory>();

 private:
  /// The last word on what the app is given, at every start.
  virtual void adjust(TestAppOptions& /*options*/) {}
  void open();

  std::unique_ptr<TestApp> _app;
};

}  // namespace purr::test
