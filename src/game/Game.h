#pragma once

#include "game/data/Kcard.h"
#include "platform/display/Container.h"

namespace purr::game {

class SpriteGame;
class SpriteMain;

/// The root of the GPU stage. It starts the app up, and switches between the start screen and the game
/// screen at every login and logout. There is one of each at most.
class Game final : public Container {
 public:
  /// Readies the native dialogs and makes every button click.
  static void setUpStages();

  void init();

 private:
  void checkNetwork();
  void startUp();
  void onSharedUILoaded();
  void onLogIn();
  void onLogOut();
  void leaveGame();
  void showGame(const std::shared_ptr<const iCard>& card);
  SpriteMain& startScreen();

  const Kcard& _kcard = Kcard::Purrvana();
  Weak<SpriteGame> _spriteGame;
  Weak<SpriteMain> _spriteMain;
  /// Owns the requests of the start-up or login under way. The next switch drops them with their answers.
  Ref<Owner> _chain = make<Owner>();
};

}  // namespace purr::game
