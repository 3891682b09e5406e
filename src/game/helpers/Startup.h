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
  /// Takes up the stored account: its session, or else `showButtons`, which logs a stored guest in.
  static void resume(const Lifetime& chain, const Callback& showButtons, const OnEntered& callback);
  /// Whether a stored guest may be logged in by its password now: once from the start, and once more for
  /// each failure in play. A game that is reached again and fails before any request in play is answered
  /// gets no further try, so that a server that fails whatever comes first is not asked again and again.
  [[nodiscard]] static bool fTakeGuestLogIn();
  /// The player is in the game: the next failure may log the guest in again, unless the last time in the
  /// game ended before any request in play was answered.
  static void reached();
  /// A request in play has been answered: the next failure may log the guest in again.
  static void answeredInPlay();
  /// Enters the game with the account that is logged in.
  static void enterGame(const Lifetime& chain, const OnEntered& callback);
};

}  // namespace purr::game
