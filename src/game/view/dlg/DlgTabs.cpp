/*
 * Gives dialogs a stretchable background and a row of tabs of which one is on. addTabs() keeps the
 * tabs and routes each one's select signal to onTabSelect(), which a subclass can override to
 * switch pages as well. showModal() fits the whole dialog to the stage.
 */
#include "game/view/dlg/DlgTabs.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"

namespace purr::game {

namespace {

constexpr Rect kBackgroundGrid{100, 100, 1430, 930};
constexpr double kTabsX = 90;
constexpr double kGapBetweenTabs = 10;
constexpr double kTabsShareOfWidth = 0.83;
/// Makes room for the tabs, which stand above the origin.
constexpr double kBelowCenter = 70;

}  // namespace

DlgTabs::DlgTabs(AssetManager& assetman)
    : _assetman(refTo(assetman)), _imageBg(make<Image>(assetman.getTexture("bgPayment"))) {
  _imageBg->setScale9Grid(px(kBackgroundGrid));
  addCustomBackground(_imageBg);
}

Container& DlgTabs::addTabs(std::vector<Ref<BuyTab>> rgtab) {
  _rgtab = std::move(rgtab);
  auto& row = add<Container>();
  double x = 0;
  for (const auto& ref : _rgtab) {
    BuyTab& tab = adopt(ref);
    row.addChild(tab.buildSpriteTab(ref == _rgtab.front())).setX(x);
    // Truncated so that each tab starts at a whole coordinate: 210.7 becomes 210.
    x = std::trunc(x + tab.getWidth() + px(kGapBetweenTabs));
    tab.select.connect(*this, [this, &tab] { onTabSelect(tab); });
  }
  row.setX(px(kTabsX));
  DisplayH::scaleToSize(row, _imageBg->width() * kTabsShareOfWidth);
  return row;
}

void DlgTabs::onTabSelect(BuyTab& tab) {
  // The others go off before the chosen one goes on, and selecting the current tab turns it on
  // again.
  for (const auto& other : _rgtab) {
    if (other.get() != &tab) other->turnOff();
  }
  tab.turnOn();
}

void DlgTabs::showModal(bool /*fModal*/, bool /*fAnimate*/) {
  DisplayH::scaleToSize(*this, getWidthTrue(), DisplayH::getHeight(), /*fScaleUp=*/true);
  Dlg::showModal();
  moveBy(0, px(kBelowCenter));
}

}  // namespace purr::game
