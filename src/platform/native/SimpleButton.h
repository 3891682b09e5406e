#pragma once

#include "platform/display/Pressable.h"

namespace purr {

/// A button of three faces: at rest, under the pointer, and pressed. It measures, and is hit on, the first.
class SimpleButton : public Pressable {
 public:
  SimpleButton(const Ref<DisplayObject>& up, const Ref<DisplayObject>& over, const Ref<DisplayObject>& down);

  [[nodiscard]] Rect localBounds() const override { return _upFace.bounds(); }

 protected:
  void showState() override { showFace(); }
  bool onHover(bool over) override;

 private:
  void showFace();

  DisplayObject& _upFace;
  DisplayObject& _overFace;
  DisplayObject& _downFace;
  bool _over = false;
};

}  // namespace purr
