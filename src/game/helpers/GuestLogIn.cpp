#include "game/helpers/GuestLogIn.h"

#include "platform/core/Context.h"

namespace purr::game {

GuestLogIn& GuestLogIn::inst() {
  return appState<GuestLogIn>();
}

bool GuestLogIn::take() {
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

void GuestLogIn::reached() {
  // Reaching the game again without an answer in play between proves nothing, so it opens nothing.
  if (_state == State::Open || _state == State::Spent) _state = State::Unproven;
}

}  // namespace purr::game
