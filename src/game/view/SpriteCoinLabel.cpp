/*
 * Puts a coin icon and an amount side by side, both sized from the one height the caller gives.
 * Subclasses that change the text later call `recenter` to hold a pivoted label in place.
 */
#include "game/view/SpriteCoinLabel.h"

#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"

namespace purr::game {

namespace {

constexpr double kGapAfterIcon = 10;

}  // namespace

SpriteCoinLabel::SpriteCoinLabel(double value, double height, std::optional<double> width) {
  const LayoutUI* layout = GameCurrent::layoutUICurrent();
  _imageCoin = make<Image>(layout ? GameCurrent::getTexture(layout->nameTextureIconCoin) : Texture());
  _imageCoin->setHeight(height);
  // Takes over the vertical scale, so that the icon keeps its proportions.
  _imageCoin->setScaleX(_imageCoin->scaleY());
  addChild(_imageCoin);

  const std::string text = DisplayH::formatInteger(value);
  if (width) {
    _textfield = DisplayH::makeTextFieldScale(text, height, *width, height);
    _textfield->setWordWrap(false);
    _textfield->setAutoSize(AutoSize::Vertical);
  } else {
    _textfield = DisplayH::makeTextFieldSmall(text, height);
  }
  // Centres the text on the icon's height: text 30 high beside a 40 high icon starts at y 5.
  _textfield->setPosition(_imageCoin->width() + px(kGapAfterIcon), (height - _textfield->height()) / 2);
  addChild(_textfield);
}

void SpriteCoinLabel::recenter() {
  // In its own units: a label that is still popping up measures less from outside.
  if (pivot().x != 0) setPivotX(localBounds().width / 2);
}

}  // namespace purr::game
