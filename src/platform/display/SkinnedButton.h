#pragma once

#include "platform/display/Pressable.h"

namespace purr {

/// A button whose face is any display object. It measures its face alone, as it is when not pressed.
class SkinnedButton : public Pressable {
 public:
  SkinnedButton();

  /// Replaces the face. Later changes to it show at once.
  void setDefaultSkin(const Ref<DisplayObject>& skin);
  /// The face's scale about its middle while it is held down; 1 at first.
  void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }

  [[nodiscard]] Rect localBounds() const override { return _face.localBounds(); }

 protected:
  void showState() override;

 private:
  Container& _face;
  double _scaleWhenDown = 1;
};

}  // namespace purr
