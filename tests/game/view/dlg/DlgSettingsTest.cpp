/*
 * Exercises the settings dialog in two roles: its switches, which must take effect and reach the
 * disk at once, and its login and logout buttons, which swap accounts. Restarts stand in for a new
 * session, so whatever survives them was really stored. Account tests wait for the name plate or
 * the start screen before going on, as the change depends on the backend's answer.
 */
#include <gmock/gmock.h>

#include "game/data/Settings.h"
#include "game/data/Usr.h"
#include "game/helpers/VersionH.h"
#include "game/messaging/SreqBankCollect.h"
#include "game/view/dlg/DlgSettings.h"
#include "platform/storage/PrivateFiles.h"
#include "platform/ui/CheckBox.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class DlgSettingsTest : public HudTest {
 protected:
  void openSettings() { app().tapNamed("settings"); }

  // The states come in the order in which the boxes are found, with the music switch first and the
  // notification switch last.
  static std::vector<bool> switches() {
    std::vector<bool> states;
    for (const auto* box : findAll<CheckBox>()) states.push_back(box->isSelected());
    return states;
  }
};

TEST_F(DlgSettingsTest, SwitchesActAtOnceAndAreStoredByTheCloseOrTheEndOfTheApp) {
  enterHud();
  openSettings();
  EXPECT_THAT(switches(), ElementsAre(false, false, false, true));
  EXPECT_TRUE(shows(VersionH::versionCurrent()));
  app().tapText("Tap Once to Scratch");
  EXPECT_TRUE(Settings::inst().fTapScratch);

  // The app ends, as a closed window ends it, with the dialog still open.
  restart();
  EXPECT_TRUE(Settings::inst().fTapScratch);
  openSettings();
  app().tapText("Mute Music");
  // The music needs some time to stop and to start again, so the sounds are checked three seconds
  // after each tap.
  run(3s);
  EXPECT_THAT(app().sounds().playing(), IsEmpty());
  app().tapText("Mute Music");
  run(3s);
  EXPECT_EQ(app().sounds().playing().size(), 1);

  app().tapText("Mute Sound");
  app().tapText("Notify Device when Bank is ready");
  app().tapNamed("buttonClose");
  restart();
  openSettings();
  // Music was switched twice and is back at false. Tapping to scratch and muting the sound were
  // each switched on once, and the notification went from true to false.
  EXPECT_THAT(switches(), ElementsAre(false, true, true, false));
  EXPECT_TRUE(Settings::inst().fMuteSound);
  EXPECT_FALSE(Settings::inst().fNotify);
}

TEST_F(DlgSettingsTest, EachChangeIsOnTheDiskBeforeTheDialogCloses) {
  enterHud();
  openSettings();
  // Reads the file anew on each call. A missing or unreadable file yields a null value instead of
  // ending the test.
  const auto stored = [this] {
    const auto text = readPrivateFile(home->path() / "data/settings.json").value_or("{}");
    return Json::parse(text).value_or(Json())["settings"];
  };
  app().tapText("Mute Music");
  EXPECT_TRUE(stored()["fMuteMusic"].boolean());
  app().tapText("Notify Device when Bank is ready");
  EXPECT_FALSE(stored()["fNotify"].boolean());
  // Shows that the settings are really in the file, so that the false above is a stored value and
  // not just an absent one.
  EXPECT_FALSE(stored().isNull());
  EXPECT_TRUE(find<DlgSettings>());
}

TEST_F(DlgSettingsTest, AGuestRegistersLogsOutAndLogsInAgain) {
  enterHud();
  app().tapNamed("register");
  submitForm("Tom", "whiskers", "tom@example.com");
  await("the name plate", [] { return findNamed("namePlate") != nullptr; });
  expectServersBalance();

  openSettings();
  EXPECT_FALSE(shows("LOG IN"));
  app().tapText("LOG OUT");
  await("the start screen", [] { return findNamed("buttonLogin") != nullptr; });
  EXPECT_EQ(find<Dlg>(), nullptr);

  app().tapNamed("buttonLogin");
  // The account was registered as "Tom"; the form turns names to lower case, so both spellings
  // reach the same account.
  submitForm("tom", "whiskers");
  enterHud();
  EXPECT_EQ(backend.coins(), 7'000);
  expectServersBalance();
}

TEST_F(DlgSettingsTest, AGuestLogsInToAnotherAccount) {
  backend.addUser("tom", "whiskers", 777);
  enterHud();
  openSettings();
  EXPECT_FALSE(shows("LOG OUT"));
  app().tapText("LOG IN");
  // Lets the form come up first, so that the tap closes the form and not the settings beneath it.
  run(1s);
  app().tapNamed("buttonClose");
  ASSERT_NE(find<DlgSettings>(), nullptr) << "only the form was closed";

  app().tapText("LOG IN");
  submitForm("tom", "wrong password");
  awaitText("Try logging in again.");
  // A login that was sent and refused has closed the settings as well, yet the player is still a
  // guest.
  EXPECT_EQ(find<DlgSettings>(), nullptr);
  EXPECT_TRUE(Usr::inst().fGuest);
  app().tapText("Okay");

  openSettings();
  app().tapText("LOG IN");
  submitForm("tom", "whiskers");
  await("the name plate", [] { return findNamed("namePlate") != nullptr; });
  expectServersBalance();
  EXPECT_EQ(balanceShown(), "777");
}

TEST_F(DlgSettingsTest, AFailureThatLogsOutKeepsTheChangesAndStaysReadable) {
  enterHud();
  openSettings();
  app().tapText("Mute Sound");
  // Unlike a failure about a password, this one logs the player out, which takes the open dialog
  // along.
  backend.next(Message::BankCollect).refuse("The bank is shut.");
  // Sent on behalf of the app rather than the dialog, so the request does not depend on the
  // settings staying open.
  SreqBankCollect().send(appOwner(), {});
  awaitGone<DlgSettings>();
  run(2s);
  EXPECT_TRUE(shows("The bank is shut."));
  app().tapText("Okay");

  restart();
  EXPECT_TRUE(Settings::inst().fMuteSound);
}

}  // namespace
}  // namespace purr::test
