#pragma once

#include "assetbuilder/sound/Audio.h"
#include "assetbuilder/sound/Dice.h"
#include "assetbuilder/sound/Recipe.h"

namespace purr::tools {

/// The mix of a recipe's layers of tone and noise.
[[nodiscard]] Samples renderLayers(const Recipe& layers, Dice& dice);

/// The sound followed by ever fainter copies of itself.
[[nodiscard]] Samples withEcho(const Samples& dry, const Recipe& echo);

}  // namespace purr::tools
