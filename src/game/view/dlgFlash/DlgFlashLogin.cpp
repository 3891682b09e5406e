/*
 * Adds a default user name and a password reset to the login form. The reset asks for a user name,
 * through the platform's input on mobile or a DlgFlashInput elsewhere, and both routes end in
 * resetPassword(). The prompts belong to the app, so they outlast the login dialog that opened
 * them.
 */
#include "game/view/dlgFlash/DlgFlashLogin.h"

#include "game/CoreMobileH.h"
#include "game/helpers/Kplat.h"
#include "game/messaging/App42H.h"
#include "game/view/dlgFlash/DlgFlashInput.h"
#include "platform/core/Context.h"

namespace purr::game {

namespace {

/// The size of a question in a native dialog: the request is too long for one legible line, so it wraps.
constexpr double kPromptFontSize = 36;

void resetPassword(const std::string& username) {
  App42H::resetPassword(username, appOwner(), [] {});
}

void askForUsername() {
  if (Kplat::current().fMobile) {
    CoreMobileH::showModalInput("Enter Username",
                                "Enter the username which you'd like to reset the password for", appOwner(),
                                resetPassword);
    return;
  }
  const auto prompt = make<DlgFlashInput>();
  prompt->addTitle("Enter the username you'd like to reset the password for: ", kPromptFontSize,
                   /*fWordWrap=*/true);
  TextInput& input = prompt->addInput("Username");
  // The button disposes the prompt before it calls back, so the callback holds its own reference
  // to the field to read the text.
  prompt->addButtonOkay(appOwner(), [typed = refTo(input)] { resetPassword(typed->text()); });
  prompt->addToStage();
  input.focus();
}

}  // namespace

DlgFlashLogin::DlgFlashLogin(const Kcard& kcard, Lifetime owner, Submit callback,
                             std::optional<std::string> usernameDefault)
    : DlgFlashUserInput(kcard, std::move(owner), std::move(callback), "login"),
      _usernameDefault(std::move(usernameDefault)) {}

void DlgFlashLogin::setupSwf() {
  // The base sets up the form first, since the lines below use its text field and button.
  DlgFlashUserInput::setupSwf();
  if (_usernameDefault) textUser().setText(*_usernameDefault);
  form().button("reset_pass").triggered.once(*this, [this] {
    askForUsername();
    close();
  });
}

}  // namespace purr::game
