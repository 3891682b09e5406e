#pragma once

#include "platform/display/Container.h"

namespace purr::game {

/// The base of a big-win show. While it runs, the coin counter stands still and dialogs wait.
/// It ends at the first touch on its parent or after `kDuration`; disposed before, it calls nobody back.
class SpriteBigWin : public Container {
 public:
  static constexpr Seconds kDuration = 10s;

  SpriteBigWin(double coinWon, Lifetime owner, Callback callback);

 protected:
  void onCreate() override;
  /// Lets the counter and the dialogs go, however the show ends.
  void onDispose() override;

  /// Sets up what ends the show. A kind calls this first, then adds its pictures.
  virtual void buildSprite(double coinWon);
  /// Disposes the show and calls back. A kind clears up first, then calls this.
  virtual void onComplete();

 private:
  double _coinWon;
  Lifetime _owner;
  Callback _callback;
};

}  // namespace purr::game
