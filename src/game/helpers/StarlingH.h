#pragma once

#include "platform/display/Stage.h"

namespace purr::game {

/// The size of the GPU stage.
class StarlingH {
 public:
  [[nodiscard]] static double getWidth() { return gpuStage().stageWidth(); }
  [[nodiscard]] static double getHeight() { return gpuStage().stageHeight(); }
};

}  // namespace purr::game
