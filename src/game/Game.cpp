/*
 * Takes the app from a network check to a playable card, and switches screens again at each login
 * and logout. `init` leads through `checkNetwork` and `startUp` to the loading of the shared UI,
 * whose callback begins the start-up requests. These end either in the start screen's buttons or
 * in `showGame` with a card. The login and logout handlers both go through `leaveGame` first, so
 * that nothing of the former session runs beside the new one.
 */
#include "game/Game.h"

#include "game/CoreMobileH.h"
#include "game/GuestFile.h"
#include "game/data/GameCurrent.h"
#include "game/data/Usr.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/GuestLogIn.h"
#include "game/helpers/InGame.h"
#include "game/helpers/SharedUI.h"
#include "game/helpers/Startup.h"
#include "game/view/SpriteGame.h"
#include "game/view/SpriteMain.h"
#include "game/view/dlgFlash/DlgFlashYesNo.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace purr::game {
namespace {

constexpr double kWidthNativeLayout = 600;

}  // namespace

void Game::setUpStages() {
  gpuStage().triggered.connect(gpuStage(), [] {
    // The loader is looked up at each click, so the sound comes from the game loaded at that
    // moment; without a loader the click is silent.
    if (GameLoader* loader = GameCurrent::loaderGame()) loader->playSound("button_click");
  });
  DlgFlash::setupAttributes(Kfont::Basic(), kWidthNativeLayout, nativeStage().stageWidth() / 2);
}

void Game::init() {
  setUpStages();
  checkNetwork();
}

void Game::checkNetwork() {
  CoreMobileH::init();
  if (CoreMobileH::fNetworkReachable()) return startUp();
  make<DlgFlashYesNo>(
      "Can't reach the network.  Make sure you have a good connection.  Would you like to try again?", *this,
      [this] { checkNetwork(); });
}

void Game::startUp() {
  // Called for its effect alone: the screen must stand before the shared UI starts to load.
  startScreen();
  Dispatcher::addListenerLogOut(*this, [this] { onLogOut(); });
  Dispatcher::addListenerLogIn(*this, [this] { onLogIn(); });
  SharedUI::init(*this, [this] { onSharedUILoaded(); });
}

void Game::onSharedUILoaded() {
  if (SharedUI::fError()) return;
  if (GuestFile::fHasFile()) {
    startScreen().showButtons();
  } else {
    startScreen().createProgBar();
  }
  Startup::init(
      *_chain, [this] { startScreen().showButtons(); }, [this](const auto& card) { showGame(card); });
}

void Game::onLogIn() {
  leaveGame();
  startScreen().removeButtons();
  startScreen().createProgBar();
  Startup::enterGame(*_chain, [this](const auto& card) {
    trace("LOGGING IN: CREATING SPRITE GAME");
    showGame(card);
  });
}

void Game::onLogOut() {
  leaveGame();
  // Only a failure leaves an account stored: a guest, who has no password to type, so it comes back as it
  // would at a start.
  if (Usr::inst().fCreated()) {
    Startup::resume(
        *_chain, [this] { startScreen().showButtons(); }, [this](const auto& card) { showGame(card); });
  } else {
    startScreen().showButtons();
  }
}

void Game::leaveGame() {
  // The chain goes first, so that no late answer can still call `showGame` once the old screen is
  // gone. A fresh one takes its place at once because the callers pass `*_chain` to their next
  // request.
  _chain = make<Owner>();
  InGame::set(false);
  if (_spriteGame) _spriteGame->dispose();
}

void Game::showGame(const std::shared_ptr<const iCard>& card) {
  _spriteGame = add<SpriteGame>(startScreen(), _kcard, card);
  // `InGame` turns true only when the screen reports that it is ready, not when it is created.
  _spriteGame->ready.once(*this, [] {
    InGame::set(true);
    GuestLogIn::inst().reached();
  });
}

SpriteMain& Game::startScreen() {
  if (!_spriteMain) {
    // Right above the root, so that the failure which caused a logout stays in view.
    _spriteMain = gpuStage().addChildAt(make<SpriteMain>(_kcard), gpuStage().childIndex(*this) + 1);
  }
  return *_spriteMain;
}

}  // namespace purr::game
