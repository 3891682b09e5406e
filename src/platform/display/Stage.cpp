/*
 * Builds a stage as its own root and looks up the app's two through `Screen`.
 */
#include "platform/display/Stage.h"

#include "platform/core/Context.h"
#include "platform/display/Screen.h"

namespace purr {

Stage::Stage(Point size) : _size(size) {
  _stage = this;
}

Stage& gpuStage() {
  return service<Screen>().gpuStage();
}

Stage& nativeStage() {
  return service<Screen>().nativeStage();
}

}  // namespace purr
