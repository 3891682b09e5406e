#pragma once

#include "platform/display/Container.h"

namespace purr {

/// The root of one layer's display tree.
class Stage final : public Container {
 public:
  explicit Stage(Point size);

  /// Fixed when the app starts: a resized window scales the stage as a whole.
  [[nodiscard]] double stageWidth() const { return _size.x; }
  [[nodiscard]] double stageHeight() const { return _size.y; }

  /// Any button on it was triggered.
  Signal<> triggered;

 private:
  friend class DisplayObject;
  friend class Screen;

  Point _size;
  bool _changed = true;
};

/// The layer on which the game plays.
[[nodiscard]] Stage& gpuStage();
/// The layer above it, for what needs no loaded art: vector shapes, system text, text input.
[[nodiscard]] Stage& nativeStage();

}  // namespace purr
