#pragma once

#include "platform/display/Button.h"

namespace purr::game {

/// A button that also takes touches in a margin round its picture.
class ButtonTouchExtendable : public Button {
 public:
  explicit ButtonTouchExtendable(Texture up, const std::string& label = "", double dxMargin = 0,
                                 double dyMargin = 0, Texture down = {});

 protected:
  [[nodiscard]] Rect touchArea() const override { return localBounds().grown(_margin.x, _margin.y); }
  [[nodiscard]] DisplayObject* hitLocal(Point local) override;

 private:
  Point _margin;
  bool _fAreaDrawn = false;
};

}  // namespace purr::game
