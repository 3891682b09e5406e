/*
 * Draws a background with a fill on it, and replaces the fill's texture by a narrower region at
 * each update. The optional label is rewritten and centred again in the same call.
 */
#include "game/view/SpriteProgBar.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr double kFillShareOfWidth = 0.95;
constexpr double kLabelShareOfHeight = 0.9;
constexpr double kLabelFontSize = 98;
constexpr double kLabelRaise = 5;

}  // namespace

SpriteProgBar::SpriteProgBar(const Texture& textureBg, const Texture& textureFill,
                             Point pointOffsetTextureFill)
    : _textureFill(textureFill), _imageBg(add<Image>(textureBg)), _imageFill(add<Image>(textureFill)) {
  _imageFill.setName("fill");
  _imageFill.setWidth(_imageBg.width() * kFillShareOfWidth);
  // Size and place are taken while the fill still has its whole texture. The cut to 0 percent has
  // to come last, as it leaves no width to measure.
  DisplayH::centerIn(_imageFill, _imageBg.bounds());
  _imageFill.moveBy(pointOffsetTextureFill.x, pointOffsetTextureFill.y);
  updatePercent(0);
}

void SpriteProgBar::updatePercent(double percent) {
  if (!_textureFill) return;
  _imageFill.setTexture(
      _textureFill.region({0, 0, _textureFill.width() * percent / 100, _textureFill.height()}));
  if (!_label) return;
  // The fill keeps fractions, the label does not: 12.5 is shown as 13%.
  _label->setText(std::to_string(toInt(roundHalfUp(percent))) + "%");
  placeLabel();
}

void SpriteProgBar::addLabel() {
  _label = DisplayH::makeTextFieldSmall("0%", px(kLabelFontSize), Kfont::Basic(), kWhite);
  // Fits the text to the bar whatever the font size: a 120 high label on a 100 high background is
  // scaled by 90 / 120 = 0.75.
  _label->setScale(_imageBg.height() * kLabelShareOfHeight / _label->height());
  addChild(_label);
  placeLabel();
}

void SpriteProgBar::placeLabel() {
  DisplayH::centerIn(*_label, _imageBg.bounds());
  _label->moveBy(0, -px(kLabelRaise));
}

}  // namespace purr::game
