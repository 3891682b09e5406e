#pragma once

#include "platform/display/Image.h"
#include "platform/display/SkinnedButton.h"
#include "platform/display/TextField.h"

namespace purr {

/// A picture with a text on it. Without a down picture it shrinks while held; disabled, it is half clear.
class Button : public SkinnedButton {
 public:
  explicit Button(Texture up, const std::string& text = "", Texture down = {});

  [[nodiscard]] const std::string& text() const { return _label.text(); }
  /// The text is always centred in its box and shrunk to fit it.
  void setTextFormat(TextFormat format);
  /// The text's box; at first the picture less a small margin.
  void setTextBounds(const Rect& box);

  [[nodiscard]] Rect localBounds() const override { return {0, 0, _up.width(), _up.height()}; }

 protected:
  void showState() override;

 private:
  Texture _up;
  Texture _down;
  Ref<Container> _skin = make<Container>();
  Image& _picture;
  TextField& _label;
};

}  // namespace purr
