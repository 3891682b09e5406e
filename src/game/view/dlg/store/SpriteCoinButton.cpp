/*
 * Draws an amount over the coin picture, then scales the whole bar to the card.
 */
#include "game/view/dlg/store/SpriteCoinButton.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "platform/display/Image.h"

namespace purr::game {
namespace {

constexpr Rect kAmount{155, 110, 505, 120};
constexpr double kFontsize = 110;
constexpr Color kColorPrice = 0xFFB2B2;
constexpr double kWidthOfCard = 0.92;
/// The picture has a wide clear margin.
constexpr double kYTop = -40;

}  // namespace

SpriteCoinButton::SpriteCoinButton(const AssetManager& assetman, double coin, double widthCard,
                                   bool fNegative) {
  add<Image>(assetman.getTexture("coin_bar"));

  // The minus sign is added here, so a price is passed as a positive number.
  const std::string amount = (fNegative ? "-" : "") + DisplayH::formatInteger(coin, ",", true);
  auto& text = addChild(DisplayH::makeTextFieldSmall(amount, px(kFontsize), Kfont::PrimaryGame(),
                                                     fNegative ? kColorPrice : kWhite));
  // Fitted before it is centred, as scaling changes the size that centring works with.
  DisplayH::scaleToSize(text, px(kAmount.width));
  DisplayH::centerIn(text, px(kAmount));

  // Where width is the limit, a card 500 wide gets a bar of 460, which leaves 20 on each side.
  DisplayH::scaleToSize(*this, widthCard * kWidthOfCard, widthCard, true);
  setPosition((widthCard - width()) / 2, px(kYTop));
}

}  // namespace purr::game
