/*
 * Converts design measures into a cover's parameters. The radius becomes whole pixels and is held
 * at 1 or more, so that a small scale cannot shrink the stamp to nothing.
 */
#include "game/scratch/AttrbScratchImage.h"

#include <algorithm>

#include "game/helpers/AssetScale.h"
#include "platform/core/Numbers.h"

namespace purr::game {

AttrbScratchImage::AttrbScratchImage(double radiusDesign, double multiplierSpeed, double percentComplete)
    : radius(std::max(1, toInt(px(radiusDesign)))),
      multiplierSpeedAutoScratch(multiplierSpeed),
      percentCompleteToAuto(percentComplete) {}

}  // namespace purr::game
