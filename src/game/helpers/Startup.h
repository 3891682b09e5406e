#pragma once

#include "game/data/iCard.h"
#include "platform/core/Lifetime.h"

namespace purr::game {

/// The requests that bring the player into the game. Once `chain` has ended, their answers are dropped.
class Startup {
 public:
  /// Gets the card that was bought and never collected, or null.
  using OnEntered = std::function<void(const std::shared_ptr<const iCard>& card)>;

  /// Readies the app's services, then resumes the stored session or makes a guest. Where it can do
  /// neither, it hands over to `showButtons`.
  static void init(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
  /// Takes up the stored account: its session, or else `showButtons`, which logs a stored guest in. A
  /// guest whose password is locked away waits for the player to unlock it.
  static void resume(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
  /// Enters the game with the account that is logged in.
  static void enterGame(const Lifetime& chain, const OnEntered& callback);

 private:
  /// Restores the stored account, or makes a guest when there is none to restore.
  static void begin(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
  /// Makes a guest, unless this device has made its last.
  static void makeGuest(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
  /// A guest is never replaced because its password cannot be read now: the player unlocks it, and then
  /// the start goes on, or plays as a new guest that gives way to it once it can be read.
  static void awaitUnlock(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
};

}  // namespace purr::game
