/*
 * Sells bank levels through a confirmation and a single request shared by the whole app. A tap
 * leads from confirm() to buy(), which sends the order; when the order ends, its signal makes the
 * card redraw itself for the level that is then next. The order lives in the app state, so its
 * outcome is handled even if the card has gone.
 */
#include "game/view/dlg/store/ButtonUpgradeBank.h"

#include <fmt/core.h>

#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/SoleRequest.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/view/dlg/DlgBankUpgradeConfirm.h"
#include "game/view/dlg/DlgLabel.h"
#include "platform/core/Context.h"

namespace purr::game {
namespace {

constexpr double kFontsizeTitle = 52;
constexpr double kYTitle = 78;
constexpr double kScaleCat = 0.5;
constexpr double kDyCat = 8;
constexpr double kYPrice = 334;
constexpr double kFontsizeMax = 68;
constexpr double kYMax = 452;

// Success and failure both end in finish(), so the cards are refreshed either way.
struct UpgradeOrder : SoleRequest {
  void send() {
    SreqBankUpgrade().send(
        begin(),
        [this](const SretvalBankUpgrade&) {
          make<DlgLabel>("Success!  You've doubled your Coins Per Minute!");
          finish();
        },
        [this](Failure) { finish(); });
  }

  void finish() {
    // Ends the request before the signal, because the listeners check fInFlight() to decide
    // whether to take touches.
    end();
    ended.emit();
  }

  Signal<> ended;
};

}  // namespace

ButtonUpgradeBank::ButtonUpgradeBank(AssetManager& assetman)
    : StoreCard(assetman, "buttonUpgradeBank"), _assetman(refTo(assetman)) {
  showNextLevel();
  triggered.connect(*this, [this] { confirm(); });
  appState<UpgradeOrder>().ended.connect(*this, [this] { showNextLevel(); });
}

void ButtonUpgradeBank::showNextLevel() {
  // The face is rebuilt from nothing, so calling this again never stacks captions.
  content().disposeChildren();
  auto& cat = content().add<Image>(GameCurrent::loaderGame()->getTexture("fatcat"));
  cat.setScale(kScaleCat);
  center(cat, kDyCat);

  // Null means that no level is left: the price gives way to a notice, and the card stays
  // untouchable.
  const Kbankupgrade* next = Bank::inst().getUpgrade();
  if (next) {
    addCoinBar(*_assetman, next->coin, true).setY(px(kYPrice));
  } else {
    addCaption("Max Level!", kFontsizeMax, kYMax);
  }
  addCaption(fmt::format("Bank Upgrade\nLevel {}", next ? next->level : Bank::inst().maxLevelBank()),
             kFontsizeTitle, kYTitle);
  updateTouchable();
}

void ButtonUpgradeBank::updateTouchable() {
  setTouchable(Bank::inst().getUpgrade() != nullptr && !appState<UpgradeOrder>().fInFlight());
}

void ButtonUpgradeBank::confirm() {
  // Blocks a second dialog while this one is open; updateTouchable() is handed over to restore
  // touches.
  setTouchable(false);
  make<DlgBankUpgradeConfirm>(
      *this, [this] { buy(); }, [this] { updateTouchable(); });
}

void ButtonUpgradeBank::buy() {
  // Looked up again, since the bank may have changed while the question was open. A balance equal
  // to the price is enough.
  const Kbankupgrade* next = Bank::inst().getUpgrade();
  if (!next) return;
  if (Coin::inst().value() < next->coin) {
    make<DlgLabel>("You don't have enough Coin to upgrade your Bank.");
    return;
  }
  appState<UpgradeOrder>().send();
  updateTouchable();
}

}  // namespace purr::game
