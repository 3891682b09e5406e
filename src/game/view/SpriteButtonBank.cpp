/*
 * Builds the bank button's face once, from the bank's state at that moment, and keeps its lines of
 * text up to date with the global timer. A press emits select and then opens the collect dialog.
 */
#include "game/view/SpriteButtonBank.h"

#include <algorithm>

#include "game/data/Bank.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/TimeLeft.h"
#include "game/helpers/TimerGlobalSeconds.h"
#include "game/view/ButtonF.h"
#include "game/view/dlg/DlgBankCollect.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace purr::game {
namespace {

constexpr double kSizeText = 44;
constexpr double kWidthText = 210;
constexpr double kXCenter = 160;
/// Far enough apart that two lines at the least font size stay clear of each other in the smallest art.
constexpr double kYState = 28;
constexpr double kYCoins = 73;

}  // namespace

SpriteButtonBank::SpriteButtonBank(const AssetManager& assetman) {
  const Bank& bank = Bank::inst();
  const auto skin = make<Container>();
  skin->add<Image>(assetman.getTexture(bank.fCanCollect() ? "collect_on" : "collect_off"));

  if (bank.fCanCollect()) {
    // The state is captured by value and stays as it was at building, whereas the coins below are
    // read from the bank at every tick.
    addLine(*skin, kYState, [fMaxed = bank.fMaxed()] { return fMaxed ? "Maxed out!" : "Collect"; });
  } else {
    // Owned by this button, so the reference that the line's text function captures stays valid
    // between ticks.
    const auto& timeleft = own<TimeLeft>(bank.getDtickUntilCollect(), true);
    addLine(*skin, kYState, [&timeleft] { return timeleft.getStringShort(); });
  }
  addLine(*skin, kYCoins, [] { return DisplayH::formatInteger(Bank::inst().getCoin()); });

  auto& button = add<ButtonF>();
  button.setName("buttonBank");
  button.setDefaultSkin(skin);
  button.triggered.connect(*this, [this] {
    select.emit();
    make<DlgBankCollect>(&Dispatcher::dispatchBankCollected);
  });
}

void SpriteButtonBank::addLine(Container& skin, double yCenter, std::function<std::string()> getText) {
  auto& label = skin.addChild(DisplayH::makeTextFieldSmall("", px(kSizeText)));
  label.setPosition(px(Point{kXCenter, yCenter}));

  const auto write = [&label, getText = std::move(getText)] {
    label.setText(getText());
    // Back to full size first, or the last text's scale would carry over into this fit. The pivot
    // is centred last, because text and scale have changed by then. If the least font size were 11
    // and the label's 44, the scale would not fall below 0.25.
    label.setScale(1);
    DisplayH::scaleToSize(label, px(kWidthText));
    // In the smallest art a long state may spread over the button's rim rather than go unreadable.
    label.setScale(std::max(label.scaleX(), DisplayH::kLeastFontSize / label.format().size));
    label.centerPivot();
  };
  // Written once right away, so that the line is not empty until the first tick.
  write();
  TimerGlobalSeconds::addEventListener(*this, write);
}

}  // namespace purr::game
