/*
 * Sets up the button face that the store's cards share, with helpers that place things on it. All
 * positions derive from the bounds of the background picture, which are stored once in the
 * constructor.
 */
#include "game/view/dlg/store/StoreCard.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "platform/display/Image.h"

namespace purr::game {
namespace {

/// Wide enough that the longest name keeps to one line at the least font size.
constexpr double kCaptionOfCard = 0.92;

}  // namespace

StoreCard::StoreCard(const AssetManager& assetman, std::string name) {
  setName(std::move(name));
  const auto skin = make<Container>();
  _card = skin->add<Image>(assetman.getTexture("bgPay")).bounds();
  // Added after the background, so that the content is drawn over it.
  skin->addChild(_content);
  setDefaultSkin(skin);
}

SpriteCoinButton& StoreCard::addCoinBar(const AssetManager& assetman, double coin, bool fNegative) {
  return _content->add<SpriteCoinButton>(assetman, coin, _card.width, fNegative);
}

void StoreCard::addCaption(const std::string& text, double fontsize, double yCenter) {
  auto& caption = _content->addChild(DisplayH::makeTextFieldWrap(text, DisplayH::readable(px(fontsize)),
                                                                 _card.width * kCaptionOfCard,
                                                                 Kfont::PrimaryGame(), {}, Align::Center));
  // The box has no height, so the text is centred on the line itself: a caption 40 high reaches 20
  // above and 20 below it.
  DisplayH::centerIn(caption, {0, px(yCenter), _card.width, 0});
}

void StoreCard::center(DisplayObject& dob, double dy) const {
  DisplayH::centerIn(dob, _card);
  dob.moveBy(0, px(dy));
}

}  // namespace purr::game
