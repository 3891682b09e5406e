/*
 * Builds a skin from a picture with a label above it and hands it to SkinnedButton. showState then
 * fits the picture's texture and the skin's alpha to the button's state.
 */
#include "platform/display/Button.h"

namespace purr {
namespace {

constexpr double kScaleWhenDown = 0.9;
constexpr double kAlphaWhenDisabled = 0.5;
constexpr double kTextMargin = 0.07;

}  // namespace

// _skin is declared ahead of _picture and _label, so it exists when they are made inside it.
Button::Button(Texture up, const std::string& text, Texture down)
    : _up(std::move(up)),
      _down(std::move(down)),
      _picture(_skin->add<Image>(_up)),
      _label(_skin->add<TextField>(0, 0, text, TextFormat{})) {
  _label.setWordWrap(false);
  _label.setAutoScale(true);
  _label.setVisible(!text.empty());
  setTextFormat({});
  // Growing by a negative amount narrows the box.
  setTextBounds(_picture.bounds().grown(-kTextMargin * _up.width(), 0));
  setDefaultSkin(_skin);
  if (!_down) setScaleWhenDown(kScaleWhenDown);
}

void Button::setTextFormat(TextFormat format) {
  format.align = Align::Center;
  format.verticalAlign = VerticalAlign::Center;
  _label.setFormat(format);
}

void Button::setTextBounds(const Rect& box) {
  _label.setPosition(box.topLeft());
  _label.setBoxSize(box.width, box.height);
}

void Button::showState() {
  SkinnedButton::showState();
  _picture.setTexture(isDown() && _down ? _down : _up);
  _skin->setAlpha(enabled() ? 1 : kAlphaWhenDisabled);
}

}  // namespace purr
