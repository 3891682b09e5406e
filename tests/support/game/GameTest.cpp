/*
 * Starts the game to the depth a test needs and drives it until conditions hold. Each start goes
 * through `open`, which replaces the running app but keeps the backend and the home directory. On
 * top of that, `launch` starts the whole game, while `startBare`, `startModels` and `startWidgets`
 * build on one another. `await` runs the app until its condition holds, and on a timeout throws
 * with the texts then on show.
 */
#include "support/game/GameTest.h"

#include <fmt/format.h>

#include "TestPaths.h"
#include "game/Game.h"
#include "game/MainUITester.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/InGame.h"
#include "game/helpers/Kfont.h"
#include "game/helpers/ScreenScope.h"
#include "game/helpers/SharedUI.h"
#include "game/helpers/Startup.h"
#include "game/helpers/UILoader.h"
#include "game/view/dlg/Dlg.h"
#include "game/view/dlgFlash/DlgFlashUserInput.h"
#include "platform/storage/KeyValueStore.h"

namespace purr::test {

using namespace game;

// The server is seeded here once; changing `seed` afterwards affects only the game's next start.
GameTest::GameTest(std::uint64_t firstSeed) : backend(kAssetDir, firstSeed), seed(firstSeed) {
  config.backend = LocalBackend::clientConfig();
  config.assetUrl = config.debugAssetUrl = LocalBackend::kAssetUrl;
  config.storePublicKey = LocalBackend::storePublicKey();
  config.reviewUrl = "https://store.test/purrvana";
  config.promoUrl = "https://store.test/tollbrook";
}

void GameTest::open() {
  // The old app must go first: assigning the new one below would build it while the old one still
  // lived, with both on the same home directory.
  kill();
  TestAppOptions options;
  options.width = width;
  options.height = height;
  options.seed = seed;
  options.transport = &backend;
  options.home = home;
  // The runtime can tell Android from the desktop; any other platform is a setting of the build.
  if (platform == Kplat::Android) options.runtime.version = "AND 1.0";
  const bool detected = platform == Kplat::Android || platform == Kplat::Windows;
  // An empty setting leaves the choice to detection, so Android and Windows are tested through it.
  config.platform = detected ? std::nullopt : std::optional(platform);

  // Called after the standard options are filled in, so that an override can replace any of them.
  adjust(options);
  _app = std::make_unique<TestApp>(options);
  _app->app().provide<Config>(config);
  if (beforeStart) beforeStart(_app->app());
}

void GameTest::launch() {
  open();
  app().app().dispatch(MainUITester::start);
}

void GameTest::enterGame() {
  if (!_app) launch();
  await("the HUD", InGame::fNow);
}

void GameTest::restart() {
  launch();
  enterGame();
}

void GameTest::startBare() {
  open();
  MainUITester::prepare();
  Game::setUpStages();
}

void GameTest::storeGuestCount(int count) {
  startBare();
  KeyValueStore store("usr");
  store.set("cGuestCreated", count);
  // Written out at once, because the next start kills this game without a chance to save.
  store.flush();
}

void GameTest::startModels() {
  startBare();
  // The callback writes to a local variable, so this method must not return before the answer has
  // come.
  const Owner chain;
  bool entered = false;
  Startup::init(
      chain, [] {}, [&entered](const auto&) { entered = true; });
  await("the answer to EnterGame", [&entered] { return entered; });
}

Container& GameTest::startWidgets() {
  startModels();
  auto& screen = gpuStage().add<Container>();
  ScreenScope::setScreen(screen);
  const Kcard& kcard = Kcard::Purrvana();
  const LayoutUI layout = kcard.classLayoutUI();
  Kfont::setFontMain(layout.fontNameMain);

  const Owner waiting;
  // One for each of the three loads below, which all report to `loaded`. Another load needs a
  // higher count, or the wait would end too early.
  int loading = 3;
  const auto loaded = waiting.guard([&loading](auto&...) { --loading; });
  SharedUI::init(screen, loaded);
  auto& ui = screen.own<UILoader>(kcard, layout, LoadProgress(), loaded);
  GameLoader& loader = screen.adopt(kcard.getGameLoader());
  loader.loadQueue(screen, loaded);
  await("the art", [&loading] { return loading == 0; });

  // Set only after the wait, so that whatever uses the current game finds its art loaded.
  GameCurrent::setCurrent(kcard, ui.assetman(), layout, loader);
  Dlg::setUILoader(ui.assetman(), layout);
  InGame::set(true);
  return screen;
}

TestApp& GameTest::app() {
  if (!_app) throw std::logic_error("The game is not running");
  return *_app;
}

void GameTest::await(std::string_view what, const std::function<bool()>& done, Seconds limit) {
  if (app().runUntil(done, limit)) return;
  throw std::runtime_error(
      fmt::format("Waited in vain for {}. Showing: {}", what, fmt::join(texts(), " | ")));
}

void GameTest::awaitText(std::string_view part, Seconds limit) {
  await(
      part, [part] { return shows(part); }, limit);
}

void GameTest::submitForm(std::string_view username, std::string_view password, std::string_view email) {
  fillForm(username, password, email);
  app().tapNamed("buttonRegister");
}

void GameTest::fillForm(std::string_view username, std::string_view password, std::string_view email) {
  auto& form = get<DesignedFile>(&await<DlgFlashUserInput>());
  const auto fill = [&](const std::string& field, std::string_view text) {
    app().tap(form.input(field));
    // Selects what the field already holds, so that the typed text replaces it.
    app().press(Key::SelectAll);
    app().type(text);
  };
  fill("textUser", username);
  fill("textPass", password);
  // An empty email leaves the field alone, so a form without one can be filled too.
  if (!email.empty()) fill("textEmail", email);
}

}  // namespace purr::test
