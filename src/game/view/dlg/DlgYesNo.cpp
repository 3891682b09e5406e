/*
 * Asks a question with No and Yes buttons, at once or after a short delay. Both buttons go through
 * close(), which is where the No callback runs. Both callbacks are bound to the owner's lifetime
 * when the dialog is constructed.
 */
#include "game/view/dlg/DlgYesNo.h"

#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Guarded.h"

namespace purr::game {

namespace {

constexpr Seconds kBuildDelay = 0.01s;
constexpr double kQuestionFontSize = 80;
constexpr double kGapBetweenButtons = 200;

}  // namespace

DlgYesNo::DlgYesNo(std::string question, const Lifetime& owner, Callback callbackYes,
                   const std::optional<std::string>& title, Callback callbackNo, bool fDelayBuild)
    : Dlg(/*fClose=*/true, title),
      _question(std::move(question)),
      _callbackYes(guarded(owner, std::move(callbackYes))),
      _callbackNo(guarded(owner, std::move(callbackNo))),
      _fDelayBuild(fDelayBuild) {}

void DlgYesNo::build() {
  if (_fDelayBuild) {
    // The delay leaves build() without adding any rows; the text, the buttons and showModal() all
    // wait for ask().
    after(kBuildDelay, [this] { ask(); });
  } else {
    ask();
  }
}

void DlgYesNo::ask() {
  addText(_question, /*fCenter=*/false, px(kQuestionFontSize));

  const auto buttons = make<Container>();
  Button& no = buttons->addChild(DisplayH::makeButtonNegative("No"));
  Button& yes = buttons->addChild(DisplayH::makeButtonPrimary("Yes"));
  yes.setX(no.width() + px(kGapBetweenButtons));
  no.triggered.connect(*this, [this] { close(); });
  yes.triggered.connect(*this, [this] {
    close();
    _callbackYes();
  });
  // Centred only once both buttons are in, since the width depends on them.
  buttons->setX((getWidthTrue() - buttons->width()) / 2);
  add(buttons);
  showModal();
}

void DlgYesNo::close() {
  Dlg::close();
  _callbackNo();
}

}  // namespace purr::game
