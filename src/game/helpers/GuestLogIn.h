#pragma once

#include "platform/core/Context.h"

namespace purr::game {

/// Whether a stored guest, who has no password to type, may be logged in again without the player. It gets
/// one try at the start and one more for each failure in play; a game that is reached again and fails
/// before any request in play is answered gets none, so that a server which fails whatever comes first is
/// not asked again and again.
class GuestLogIn {
 public:
  enum class State {
    /// A try is open, and no game has been reached since a request in play was last answered.
    Open,
    /// The try was taken before the game was reached; reaching it opens one more.
    Spent,
    /// The game was reached and nothing in play has been answered since; a try is open, the last one.
    Unproven,
    /// The try of an unproven game was taken; only an answer in play opens another.
    Exhausted,
  };

  [[nodiscard]] static GuestLogIn& inst() { return appState<GuestLogIn>(); }

  /// Takes the try, if one is open.
  [[nodiscard]] bool take() {
    switch (_state) {
      case State::Open:
        _state = State::Spent;
        return true;
      case State::Unproven:
        _state = State::Exhausted;
        return true;
      case State::Spent:
      case State::Exhausted:
        return false;
    }
    return false;
  }
  /// The player is in the game.
  void reached() {
    // Reaching the game again without an answer in play between proves nothing, so it opens nothing.
    if (_state == State::Open || _state == State::Spent) _state = State::Unproven;
  }
  /// A request in play has been answered.
  void answeredInPlay() { _state = State::Open; }

 private:
  State _state = State::Open;
};

}  // namespace purr::game
