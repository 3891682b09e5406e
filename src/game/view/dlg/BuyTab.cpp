/*
 * Ties a tab's picture to the visibility of its page. A tap only emits `select`; switching this
 * tab on and the others off is left to the listener, through `turnOn` and `turnOff`.
 */
#include "game/view/dlg/BuyTab.h"

#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/Palette.h"

namespace purr::game {

namespace {

constexpr double kFontSize = 72;
constexpr double kLabelShareOfWidth = 0.9;
constexpr double kOverlapWithDialog = 20;

}  // namespace

BuyTab::BuyTab(const AssetManager& assetman, std::string stName, DisplayObject& spriteShow)
    : _stName(std::move(stName)),
      _spriteShow(refTo(spriteShow)),
      _textureOn(assetman.getTexture("tab_1")),
      _textureOff(assetman.getTexture("tab_2")) {}

Ref<Container> BuyTab::buildSpriteTab(bool fOn) {
  // Comes first because it gives the image its texture, and the label is fitted to the image's
  // width below.
  turn(fOn);
  auto face = make<Container>();
  face->setName(_stName);
  // The same image that `turn` changes later, so the face follows without being rebuilt.
  face->addChild(_image);
  auto& label =
      face->addChild(DisplayH::makeTextFieldSmall(_stName, px(kFontSize), Kfont::PrimaryGame(), kColorGold));
  DisplayH::scaleToSize(label, getWidth() * kLabelShareOfWidth);
  DisplayH::centerIn(label, _image->bounds());
  // Leaves the bottom edge just below y = 0: with an overlap of 20, a face 100 high gets y = -80.
  face->setY(px(kOverlapWithDialog) - face->height());

  face->touched.connect(*this, [this](const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    if (GameLoader* loader = GameCurrent::loaderGame()) loader->playSound("button_click");
    select.emit();
  });
  return face;
}

void BuyTab::turn(bool fOn) {
  _image->setTexture(fOn ? _textureOn : _textureOff);
  _spriteShow->setVisible(fOn);
  _spriteShow->setTouchable(fOn);
}

}  // namespace purr::game
