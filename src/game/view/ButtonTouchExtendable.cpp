/*
 * Shades the button's extended touch area for debugging, at the first hit test that finds the
 * debug mode on, and leaves the hit test itself to Button.
 */
#include "game/view/ButtonTouchExtendable.h"

#include "game/helpers/DebugMode.h"
#include "platform/display/Quad.h"

namespace purr::game {

namespace {

constexpr double kAlphaOfArea = 0.2;

}  // namespace

ButtonTouchExtendable::ButtonTouchExtendable(Texture up, const std::string& label, double dxMargin,
                                             double dyMargin, Texture down)
    : Button(std::move(up), label, std::move(down)), _margin{dxMargin, dyMargin} {}

DisplayObject* ButtonTouchExtendable::hitLocal(Point local) {
  // The flag is set only while the mode is on, so switching it on later still draws the area.
  if (DebugMode::fShowExtendableBounds() && !std::exchange(_fAreaDrawn, true)) {
    const Rect area = touchArea();
    auto& shade = add<Quad>(area.width, area.height, kBlack);
    shade.setPosition(area.topLeft());
    shade.setAlpha(kAlphaOfArea);
  }
  return Button::hitLocal(local);
}

}  // namespace purr::game
