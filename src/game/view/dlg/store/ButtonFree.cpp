/*
 * Fills a store card with a promotion's coins and title, and can slip a downloaded picture behind
 * them.
 */
#include "game/view/dlg/store/ButtonFree.h"

#include "game/helpers/DisplayH.h"
#include "platform/assets/AssetFile.h"
#include "platform/display/Image.h"

namespace purr::game {
namespace {

constexpr double kFontsizeAlone = 80;
constexpr double kYAlone = 280;
constexpr double kFontsizeUnderIcon = 50;
constexpr double kYUnderIcon = 440;
constexpr double kIconOfCard = 0.6;
constexpr double kDyIcon = -4;

}  // namespace

ButtonFree::ButtonFree(const AssetManager& assetman, const std::string& stTitle, double valueCoins,
                       bool fIcon)
    : StoreCard(assetman, stTitle) {
  addCoinBar(assetman, valueCoins);
  // With a picture the title is smaller and lower: size 50 at height 440, instead of 80 at 280.
  addCaption(stTitle, fIcon ? kFontsizeUnderIcon : kFontsizeAlone, fIcon ? kYUnderIcon : kYAlone);
}

void ButtonFree::loadTexture(const std::string& url) {
  loadBitmap(url, *this, [this](const Bitmap& bitmap) {
    const Texture texture = Texture::fromBitmap(bitmap);
    // A bitmap that gives no texture leaves the card as it was.
    if (!texture) return;
    // Index 0 puts the picture beneath the coin bar and title, which the constructor has already
    // added.
    auto& icon = content().addChildAt(make<Image>(texture), 0);
    icon.setName("icon");
    DisplayH::scaleToSize(icon, localBounds().width * kIconOfCard, localBounds().height * kIconOfCard);
    center(icon, kDyIcon);
  });
}

}  // namespace purr::game
