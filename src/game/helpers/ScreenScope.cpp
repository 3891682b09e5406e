/*
 * Remembers the current screen weakly, so that adoption falls back to the app's owner before one
 * is set and after it is gone.
 */
#include "game/helpers/ScreenScope.h"

#include "platform/core/Context.h"

namespace purr::game {

namespace {

struct CurrentScreen {
  Weak<Owner> screen;
};

}  // namespace

void ScreenScope::setScreen(Owner& screen) {
  appState<CurrentScreen>().screen = screen;
}

void ScreenScope::adopt(Owner& object) {
  const Weak<Owner>& screen = appState<CurrentScreen>().screen;
  (screen ? *screen : appOwner()).adopt(refTo(object));
}

}  // namespace purr::game
