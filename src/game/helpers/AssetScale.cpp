/*
 * Picks one app-wide art scale from the viewport, which `px` and the asset folder name then share;
 * until `init` runs it is 1.
 */
#include "game/helpers/AssetScale.h"

#include <algorithm>

#include "platform/core/Context.h"

namespace purr::game {

namespace {

constexpr double kWidthForHalfSize = 800;
constexpr double kWidthForFullSize = 1800;
struct ChosenScale {
  int value = 1;
};

}  // namespace

void AssetScale::init(const Rect& viewport) {
  // A 2400x900 window counts as min(2400, 1620) = 1620 wide, so it gets scale 2.
  const double width = std::min(viewport.width, viewport.height * kWidestShape);
  int scale = 1;
  if (width < kWidthForHalfSize) {
    scale = 4;
  } else if (width < kWidthForFullSize) {
    scale = 2;
  }
  appState<ChosenScale>().value = scale;
}

double AssetScale::scale() {
  return appState<ChosenScale>().value;
}

std::string AssetScale::stfolder() {
  return "assets" + std::to_string(appState<ChosenScale>().value);
}

}  // namespace purr::game
