/*
 * Builds the thank-you dialog in two stages. The constructor lays down the text, then build() asks
 * for the bag's icon and leaves the rest to show(), which runs when the texture is delivered. The
 * bag is held by reference throughout, so it must outlive the dialog.
 */
#include "game/view/dlg/DlgPurchaseComplete.h"

#include <fmt/core.h>

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/pay/Kbuybag.h"
#include "game/view/SpriteCoinTweenLinkedDialog.h"

namespace purr::game {
namespace {

constexpr double kWidthOfStage = 0.7;
constexpr double kGapIcon = -110;
constexpr double kHeightLabel = 120;
constexpr double kOverlapLabel = 30;
constexpr double kBelowCenter = 100;
constexpr Seconds kTimeShown = 7s;

}  // namespace

DlgPurchaseComplete::DlgPurchaseComplete(const Kbuybag& kbuybag)
    : Dlg(true, {}, true, DisplayH::getWidth() * kWidthOfStage), _kbuybag(kbuybag) {
  addText(fmt::format("Thanks for purchasing a {}!\nHere's {} Coins!", kbuybag.stName,
                      DisplayH::formatInteger(kbuybag.coinGive)),
          true);
}

void DlgPurchaseComplete::build() {
  _kbuybag.getTexture(*this, [this](const Texture& icon) { show(icon); });
}

void DlgPurchaseComplete::show(const Texture& icon) {
  const auto image = make<Image>(icon);
  image->setX((getWidthTrue() - image->width()) / 2);
  add(image, px(kGapIcon));

  _spriteCoinLabel = make<SpriteCoinTweenLinkedDialog>(_kbuybag.coinGive, px(kHeightLabel));
  _spriteCoinLabel->setAutoSize(AutoSize::Both);
  _spriteCoinLabel->resetPivot();
  _spriteCoinLabel->setPosition((getWidthTrue() - _spriteCoinLabel->width()) / 2,
                                image->bounds().bottom() - px(kOverlapLabel));
  addChild(_spriteCoinLabel);

  updateHeight();
  showModal();
  // The move is relative to where the dialog stands once showModal() has returned.
  moveBy(0, px(kBelowCenter));
  _spriteCoinLabel->startCoinTotalTween();
  autoClose(kTimeShown);
}

void DlgPurchaseComplete::close() {
  // The label is null until show() has run, so closing before the icon arrives skips this step.
  if (_spriteCoinLabel) _spriteCoinLabel->finish();
  Dlg::close();
}

}  // namespace purr::game
