/*
 * Builds the bank dialog in one of two states, picked once in build(): the coins on offer with a
 * Collect button, or a countdown. Pressing Collect passes the stored callback to the Collection,
 * which lives in the app state and not in the dialog. When the coins arrive, the Collection closes
 * the open bank dialog through its signal, opens DlgFinalCollect with them and then runs the
 * callback. The texts keep to the left half, and the cat takes what is left on the right.
 */
#include "game/view/dlg/DlgBankCollect.h"

#include <algorithm>

#include "game/data/Bank.h"
#include "game/data/CoinDebt.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/PromptMan.h"
#include "game/helpers/SoleRequest.h"
#include "game/helpers/TimeLeft.h"
#include "game/view/SpriteCoinLabel.h"
#include "game/view/dlg/DlgBankInfo.h"
#include "game/view/dlg/DlgFinalCollect.h"
#include "platform/core/Context.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace purr::game {
namespace {

constexpr double kScaleInfo = 0.7;
constexpr Point kCornerInfo{30, 20};
constexpr double kHeightCoins = 100;
constexpr double kSizeMaxed = 96;
constexpr double kGapClose = -60;
constexpr double kGapRow = -30;
constexpr double kYCat = 170;
constexpr double kSizeCountdown = 84;
constexpr double kGapCountdown = 140;

/// Pays the coins out even when the player has closed the bank before the answer.
struct Collection : SoleRequest {
  void send(Callback callbackCollect) {
    // A second send before the answer does nothing, and the callback passed with it is dropped.
    if (fInFlight()) return;
    Bank::inst().collect(
        begin(),
        [this, callback = std::move(callbackCollect)](Ref<CoinDebt> coins) {
          // The request ends first, so that it no longer counts as in flight when the listeners,
          // the new dialog and the callback run.
          end();
          answered.emit();
          make<DlgFinalCollect>(std::move(coins));
          if (callback) callback();
        },
        [this] { end(); });
  }

  Signal<> answered;
};

}  // namespace

DlgBankCollect::DlgBankCollect(Callback callbackCollect)
    : Dlg(true, "Welcome to your Bank!"), _callbackCollect(std::move(callbackCollect)) {}

void DlgBankCollect::build() {
  const Bank& bank = Bank::inst();
  Button* buttonCollect = nullptr;
  addButtonInfo();
  if (bank.fCanCollect()) {
    buttonCollect = &addOffer();
  } else {
    addCountdown();
  }
  addFatCat();
  // The cat is a plain child and no row, so the height is set after it for the panel to reach
  // below it.
  updateHeight();
  showModal();
  if (buttonCollect && bank.fFirstCollect()) {
    PromptMan::inst().showPrompt(*buttonCollect, PromptMan::Side::Left);
  }
}

void DlgBankCollect::addButtonInfo() {
  auto& button = addChild(DisplayH::makeButtonPrimary("Info", kScaleInfo));
  button.setPosition(px(kCornerInfo));
  button.triggered.connect(*this, [] { make<DlgBankInfo>(); });
}

Button& DlgBankCollect::addOffer() {
  addText("You can Collect:", false, {}, widthColumn());
  addCoinLabel(Bank::inst().getCoin(), px(kHeightCoins), px(kGapClose));
  addTimeSinceCollected();

  auto& button = addButton("Collect", {}, px(kGapRow));
  // The right edge may not pass the column's end, where the cat's area begins. With a content
  // width of 1000, a margin of 50 and a button 300 wide, x is at most 50 + 500 - 300 = 250.
  button.setX(std::min(button.x(), dx() + widthColumn() - button.width()));  // clear of the cat

  // A bank opened again before the answer offers coins that the server has paid already.
  auto& collection = appState<Collection>();
  button.setEnabled(!collection.fInFlight());
  collection.answered.connect(*this, [this] { close(); });
  button.triggered.connect(*this, [this, &button, &collection] {
    button.setEnabled(false);
    collection.send(_callbackCollect);
  });
  return button;
}

void DlgBankCollect::addTimeSinceCollected() {
  const std::string heading = "Time Since Last Collected:\n";
  Bank& bank = Bank::inst();
  if (bank.fFirstCollect()) {
    add(buildText(heading + "Never!", false, {}, widthColumn()), px(kGapRow));
    return;
  }

  const Ref<TimeLeft> elapsed = bank.getTimeLeftLastCollect();
  const auto label = buildText(heading + elapsed->getString(), false, {}, widthColumn());
  add(label, px(kGapRow));
  // The signal belongs to the time itself, so the handler takes it by reference: a Ref held there
  // would make the time keep itself alive.
  elapsed->change.connect(
      *this, [heading, &text = *label, &time = *elapsed] { text.setText(heading + time.getString()); });
  if (bank.fMaxed()) add(buildText("Maxed Out!", false, px(kSizeMaxed), widthColumn()), px(kGapClose));
}

void DlgBankCollect::addCountdown() {
  auto& timeleft = own<TimeLeft>(Bank::inst().getDtickUntilCollect(), true);
  // One lambda words both the first text and each update, so the two can't drift apart.
  const auto text = [&timeleft] {
    return "You must wait " + timeleft.getStringShort() + "\nbefore Collecting";
  };
  const auto label = buildText(text(), true, px(kSizeCountdown), widthColumn());
  add(label, px(kGapCountdown));
  timeleft.change.connect(*this, [&label = *label, text] { label.setText(text()); });
}

void DlgBankCollect::addFatCat() {
  auto& cat = add<Image>(GameCurrent::loaderGame()->getTexture("fatcat"));
  const double xLeft = dx() + widthColumn();
  DisplayH::scaleToSize(cat, getWidthTrue() - xLeft);
  // Centres the cat between the column and the content's right edge: from 550 to 1000, a cat 400
  // wide gets x = (550 + 1000 - 400) / 2 = 575, with 25 free on either side.
  cat.setPosition((xLeft + getWidthTrue() - cat.width()) / 2, px(kYCat));
}

}  // namespace purr::game
