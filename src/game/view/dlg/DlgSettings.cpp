/*
 * Lays out the settings dialog from top to bottom: switches, one account button, then the version
 * in the bottom corner. Each switch is bound straight to a field of the shared Settings object, so
 * a tap changes the live value and flushes it. Both account actions close the dialog and send
 * their request with the app as its owner.
 */
#include "game/view/dlg/DlgSettings.h"

#include "game/data/GameCurrent.h"
#include "game/data/Settings.h"
#include "game/data/Usr.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/MusicMan.h"
#include "game/helpers/VersionH.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/dlgFlash/DlgFlashLogin.h"
#include "platform/core/Context.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"

namespace purr::game {
namespace {

constexpr double kScaleSwitch = 0.5;
constexpr double kSizeSwitch = 76;
constexpr double kGapSwitch = -50;
constexpr double kMarginTop = 80;
constexpr double kSizeVersion = 40;
constexpr double kMarginVersion = 110;

}  // namespace

void DlgSettings::build() {
  Settings& settings = Settings::inst();
  updateHeight(px(kMarginTop));
  // addSwitch() writes the field before it runs this callback, so fMuteMusic already holds the new
  // state here.
  addSwitch("Mute Music", settings.fMuteMusic, [&settings] {
    if (settings.fMuteMusic) {
      MusicMan::pause();
    } else {
      MusicMan::unpause();
    }
  });
  addSwitch("Mute Sound", settings.fMuteSound);
  addSwitch("Tap Once to Scratch", settings.fTapScratch);
  addSwitch("Notify Device when Bank is ready", settings.fNotify);

  if (Usr::inst().fGuest) {
    addButton("Log In", [this] { logIn(); });
  } else {
    addButton("Log Out", [this] { logOut(); });
  }
  updateHeight();
  // Follows updateHeight(), because the version is placed against the dialog's lower edge.
  addVersion();
  showModal();
}

// Keeps `setting` by reference for as long as the check box can fire, so it must refer to storage
// that outlives the dialog.
void DlgSettings::addSwitch(const std::string& label, bool& setting, Callback onChange) {
  // The box is drawn at half scale, so its size and width are divided by that scale: 76 units are
  // passed as 152 and appear as 76.
  const auto checkbox = DisplayH::makeCheckbox(
      kScaleSwitch, *this,
      [&setting, onChange = std::move(onChange)](bool fSelected) {
        setting = fSelected;
        // Kept at once, so that no way the app ends can lose it.
        Settings::inst().flush();
        if (onChange) onChange();
      },
      label, px(kSizeSwitch) / kScaleSwitch, (getWidthTrue() - 2 * dx()) / kScaleSwitch, setting);
  checkbox->setX(dx());
  add(checkbox, px(kGapSwitch));
}

void DlgSettings::addVersion() {
  // Read before the label is added, so that the label cannot shift the edge it is aligned to.
  const double bottom = localBounds().bottom();
  auto& label = addChild(
      DisplayH::makeTextFieldSmall(VersionH::versionCurrent(), DisplayH::readable(px(kSizeVersion))));
  label.setPosition(getWidthTrue() - px(kMarginVersion) - label.width(), bottom - label.height());
}

void DlgSettings::logOut() {
  close();
  SreqLogOut().send(appOwner(), {});
}

void DlgSettings::logIn() {
  make<DlgFlashLogin>(*GameCurrent::kcardCurrent(), *this, [this](const DlgFlashUserInput& form) {
    close();
    SreqAuthenticate(form.getStUser(), form.getStPass(), true).send(appOwner(), {});
  });
}

void DlgSettings::onDispose() {
  Settings::inst().flush();
}

}  // namespace purr::game
