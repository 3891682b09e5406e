/*
 * Holds both fonts in the app state; the getters return references into it, so `setFontMain`
 * changes what an earlier `PrimaryGame()` reference shows.
 */
#include "game/helpers/Kfont.h"

#include "platform/core/Context.h"

namespace purr::game {

namespace {

struct Fonts {
  const Kfont basic{"Arial", kBlack};
  Kfont primaryGame;
};

}  // namespace

const Kfont& Kfont::Basic() {
  return appState<Fonts>().basic;
}

const Kfont& Kfont::PrimaryGame() {
  return appState<Fonts>().primaryGame;
}

void Kfont::setFontMain(const std::string& name, Color color) {
  appState<Fonts>().primaryGame = {name, color};
}

}  // namespace purr::game
