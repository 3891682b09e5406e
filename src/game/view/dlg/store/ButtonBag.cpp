/*
 * Fills a store card with a bag's icon, its coins, its name and a price plate.
 */
#include "game/view/dlg/store/ButtonBag.h"

#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "platform/display/Button.h"

namespace purr::game {
namespace {

constexpr double kFontsizeName = 46;
constexpr double kYName = 146;
constexpr double kFontsizePrice = 56;
constexpr Point kPrice{90, 398};

}  // namespace

ButtonBag::ButtonBag(const AssetManager& assetman, const Kbuybag& kbuybag)
    : StoreCard(assetman, kbuybag.stName) {
  // The image is added empty, before the texture is requested, so that it keeps its place beneath
  // the coin bar and caption however late the texture comes. It is centred on arrival, when its
  // size is known.
  auto& icon = content().add<Image>();
  kbuybag.getTexture(*this, [this, &icon](const Texture& texture) {
    icon.setTexture(texture);
    center(icon);
  });
  addCoinBar(assetman, kbuybag.coinGive);
  addCaption(kbuybag.stName, kFontsizeName, kYName);

  const LayoutUI& layout = *GameCurrent::layoutUICurrent();
  auto& price = content().add<Button>(assetman.getTexture("cost_btn"), kbuybag.stPrice());
  price.setTextFormat({layout.fontNameMain, px(kFontsizePrice), layout.colorFontMain});
  price.setPosition(px(kPrice));
}

}  // namespace purr::game
