/*
 * Extends the shared user form with an e-mail field: the base class loads, shows and submits the
 * form, and calls the overrides here for the wiring, the checks and the place on the screen.
 */
#include "game/view/dlgFlash/DlgFlashRegister.h"

#include "game/helpers/AssetScale.h"

namespace purr::game {

namespace {

constexpr double kLowerThanLogin = 76;

}  // namespace

DlgFlashRegister::DlgFlashRegister(const Kcard& kcard, Lifetime owner,
                                   std::function<void(const DlgFlashRegister& form)> callback)
    : DlgFlashUserInput(
          kcard, std::move(owner),
          [this, callback = std::move(callback)](const DlgFlashUserInput&) { callback(*this); },
          "registration") {}

void DlgFlashRegister::setupSwf() {
  DlgFlashUserInput::setupSwf();
  form().input("textUser").setMaxLength(kLongestUsername);
  _textEmail = refTo(form().input("textEmail"));
}

// The checks stop at the first failure, so an empty e-mail gives one message and the password and
// username wait their turn.
bool DlgFlashRegister::fValid() const {
  return check(!getStEmail().empty(), "Please input an email") && DlgFlashUserInput::fValid();
}

void DlgFlashRegister::add() {
  showBelowTop(px(kLowerThanLogin));
}

}  // namespace purr::game
