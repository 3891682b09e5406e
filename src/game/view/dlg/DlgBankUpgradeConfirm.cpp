/*
 * Adds its rows to a yes/no dialog in the constructor: the present rate on the left with the
 * doubled one beside it, then the price.
 */
#include "game/view/dlg/DlgBankUpgradeConfirm.h"

#include "game/data/Bank.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/view/SpriteCoinLabel.h"
#include "platform/display/TextField.h"

namespace purr::game {
namespace {

constexpr double kSizeText = 64;
constexpr double kGapAmount = -74;

}  // namespace

DlgBankUpgradeConfirm::DlgBankUpgradeConfirm(const Lifetime& owner, Callback callbackYes, Callback callbackNo)
    : DlgYesNo("Are you sure you want to do this?", owner, std::move(callbackYes), {}, std::move(callbackNo),
               true) {
  const Bank& bank = Bank::inst();
  addText("DOUBLE the interest of your Bank! 2x Coin Per Minute increase!");

  addRightOf(addText("Previous CPM:"), DisplayH::makeTextFieldSmall("New CPM:", px(kSizeText)));
  addRightOf(addCoinLabel(bank.coinPerMinute(), px(kSizeText), px(kGapAmount)),
             make<SpriteCoinLabel>(2 * bank.coinPerMinute(), px(kSizeText)));

  addText("Cost:");
  const Kbankupgrade* upgrade = bank.getUpgrade();
  // With no upgrade to be had, getUpgrade() gives null and the price reads 0.
  addCoinLabel(upgrade ? upgrade->coin : 0, px(kSizeText), px(kGapAmount));
}

void DlgBankUpgradeConfirm::addRightOf(const DisplayObject& row, const Ref<DisplayObject>& dob) {
  // The width must be final here, since x is counted back from the right margin: 1000 - 50 - 200 =
  // 750 for a `dob` 200 wide.
  dob->setPosition(getWidthTrue() - dx() - dob->width(), row.y());
  addChild(dob);
}

}  // namespace purr::game
