/*
 * Tests the dialogs that live on the native stage, above the GPU stage on which the game and its
 * ordinary dialogs are drawn. While one of them is up the GPU stage takes no touches, and a form
 * also dims it; most tests check that both end with the last dialog. Forms load their art first,
 * so tests wait for them before typing or tapping. What a form hands on after its checks ends up
 * in the fixture's list of submitted values, which stays empty as long as nothing was accepted.
 */
#include "game/data/Kcard.h"
#include "game/helpers/NativeLayer.h"
#include "game/view/dlg/DlgLabel.h"
#include "game/view/dlgFlash/DlgFlashInput.h"
#include "game/view/dlgFlash/DlgFlashLogin.h"
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "game/view/dlgFlash/DlgFlashRegister.h"
#include "game/view/dlgFlash/DlgFlashYesNo.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/native/Keyboard.h"
#include "platform/native/TextInput.h"
#include "support/game/GameTest.h"
#include "support/game/WindowSizes.h"

namespace purr::game {

namespace {

class DlgFlashTest : public test::GameTest {
 protected:
  // Keeps the container that the dialogs depend on; disposing of it plays the part of a logout.
  void SetUp() override { screen = &startWidgets(); }

  // The callback stores name, password and email in that order, and only once the form has
  // accepted them.
  void openRegistration() {
    make<DlgFlashRegister>(Kcard::Purrvana(), appOwner(), [this](const DlgFlashRegister& form) {
      submitted = {form.getStUser(), form.getStPass(), form.getStEmail()};
    });
  }

  // The name field starts out with "tom", so typed text is added to it.
  void openLogin() {
    make<DlgFlashLogin>(
        Kcard::Purrvana(), appOwner(),
        [this](const DlgFlashUserInput& form) {
          submitted = {form.getStUser(), form.getStPass()};
        },
        "tom");
  }

  static bool blocked() { return !gpuStage().touchable(); }
  static bool dimmed() { return findNamed("dimming") != nullptr; }

  Container* screen = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(DlgFlashTest, TheGameStaysBlockedUntilTheLastDialogHasGone) {
  std::string calls;
  // Three equal dialogs are up at once, and each tap answers one of them. The stage must stay
  // blocked before every tap and be free only after the third. X counts as a no, hence "ynn".
  for (int i = 0; i < 3; ++i)
    make<DlgFlashYesNo>(
        "Retry?", appOwner(), [&] { calls += 'y'; }, [&] { calls += 'n'; });
  for (const char* button : {"Yes", "No", "X"}) {
    EXPECT_TRUE(blocked());
    app().tapNamed(button);
  }
  EXPECT_FALSE(blocked());
  EXPECT_EQ(calls, "ynn");
}

TEST_F(DlgFlashTest, ALongMessageShrinksToTheStagesHeight) {
  EXPECT_NEAR(make<DlgFlashOkay>("Short")->width(), width / 2.0, 0.01);
  const auto tall = make<DlgFlashOkay>(std::string(400, 'w'));
  // The long text would be taller than the stage, so the dialog is scaled down as a whole: its
  // height now equals the stage's and its width drops below the usual half.
  EXPECT_NEAR(tall->height(), height, 0.01);
  EXPECT_LT(tall->width(), width / 2.0);
}

TEST_F(DlgFlashTest, BothFormsEndOnAWideAndLowStage) {
  // The fixture has already started at the default size, so the widgets are started again for the
  // new one.
  width = 2520;
  height = 1080;
  startWidgets();
  openLogin();
  openRegistration();
  run(1s);
  for (const DisplayObject* form : {static_cast<DisplayObject*>(&get<DlgFlashLogin>()),
                                    static_cast<DisplayObject*>(&get<DlgFlashRegister>())}) {
    EXPECT_LE(form->stageBounds().bottom(), height + 0.01) << describe(form);
    EXPECT_GT(form->stageBounds().y, 0) << describe(form);
  }
}

TEST_F(DlgFlashTest, AGpuDialogOverAFormTakesTouchesAndThenGivesTheFormBack) {
  openRegistration();
  await<DlgFlashRegister>();
  make<DlgLabel>("Level up");
  // The form is hidden rather than closed, and its block and dimming are lifted with it, or the
  // GPU dialog could not be tapped. All three return when that dialog closes.
  EXPECT_FALSE(find<DlgFlashRegister>() || blocked() || dimmed());
  app().tapText("OKAY");
  EXPECT_TRUE(find<DlgFlashRegister>() && blocked() && dimmed());
  app().tapNamed("buttonClose");
  EXPECT_FALSE(blocked() || dimmed());
  EXPECT_TRUE(submitted.empty());
}

TEST_F(DlgFlashTest, AGpuDialogThatComesUpAsAFormClosesTakesItsFirstPress) {
  openRegistration();
  await<DlgFlashRegister>();
  app().tapNamed("buttonClose");
  make<DlgLabel>("Level up");
  // No time is run between the form's closing and this press, so the new dialog has to be
  // reachable at once.
  app().tap(test::TestApp::reach(withText("OKAY")));
  EXPECT_FALSE(find<DlgLabel>()) << "it came up over what the form uncovered";
}

TEST_F(DlgFlashTest, AFormOverAGpuDialogBlocksItAndALogoutEndsBoth) {
  make<DlgLabel>("Settings");
  openLogin();
  await<DlgFlashLogin>();
  EXPECT_FALSE(test::TestApp::canTap(withText("OKAY")));
  openRegistration();  // still loading
  screen->dispose();
  // Time for the art of the second form to arrive. A form whose screen has gone must not appear
  // afterwards.
  run(1s);
  EXPECT_FALSE(blocked() || dimmed());
  EXPECT_EQ(nativeStage().numChildren(), 0);
}

TEST_F(DlgFlashTest, ALogoWaitsForTheFailureMessageToBeRead) {
  make<DlgLabel>("Failure");
  const auto logo = make<Quad>(width, height);
  NativeLayer::showBackdrop(*logo);
  // The backdrop would cover the message, so it stays invisible until the message has been closed.
  EXPECT_FALSE(logo->visible());
  app().tapText("OKAY");
  EXPECT_TRUE(logo->visible());
  EXPECT_FALSE(blocked());
}

TEST_F(DlgFlashTest, FieldsAreCheckedInOrderAndHandedOn) {
  // Expects exactly one message, and after its Okay a form that is still open and has handed
  // nothing on.
  const auto expectRefusal = [this](const char* message) {
    EXPECT_EQ(findAll<DlgFlashOkay>().size(), 1U);
    EXPECT_TRUE(shows(message)) << message;
    app().tapNamed("Okay");
    EXPECT_TRUE(blocked() && submitted.empty());
  };
  openRegistration();
  submitForm("", "");
  expectRefusal("Please input an email");
  // Five characters but six bytes in UTF-8, so the refusal shows that the length is counted in
  // characters.
  submitForm("", "fünf5", "Tom@Cats.test");
  expectRefusal("Password must be at least 6 characters");
  // The email is left out from here on; the form still holds the one typed before, as the final
  // result shows.
  submitForm("", "Secret");
  expectRefusal("Please input a username");
  submitForm("Émile", "Secret");
  // Name and email are turned to lower case, accented letters included, while the password stays
  // as typed.
  EXPECT_EQ(submitted, (std::vector<std::string>{"émile", "Secret", "tom@cats.test"}));
  EXPECT_FALSE(blocked() || dimmed());
}

TEST_F(DlgFlashTest, LoginBeginsInTheNameField) {
  openLogin();
  await<DlgFlashLogin>();
  // No field was tapped: the focus is already in the name field, with the caret behind "tom". "MY"
  // is turned to lower case, which gives "tommy".
  app().type("MY");
  app().press(Key::Tab);
  app().type("secret");
  // The password is masked on the screen.
  EXPECT_FALSE(shows("secret"));
  app().tapNamed("buttonRegister");
  EXPECT_EQ(submitted, (std::vector<std::string>{"tommy", "secret"}));
}

TEST_F(DlgFlashTest, EnterSubmitsAFormAndEscapeClosesWhatIsOnTop) {
  openLogin();
  await<DlgFlashLogin>();
  app().press(Key::Tab);
  app().type("short");
  app().press(Key::Enter);
  EXPECT_TRUE(shows("Password must be at least 6 characters"));
  app().press(Key::Enter);
  EXPECT_FALSE(find<DlgFlashOkay>()) << "Enter presses the message's Okay";
  EXPECT_TRUE(find<DlgFlashLogin>() && submitted.empty()) << "the message was on top";
  // Raises the same refusal again, this time for Escape to close. Only the message goes; the form
  // below stays.
  app().press(Key::Enter);
  app().press(Key::Escape);
  EXPECT_FALSE(find<DlgFlashOkay>());
  EXPECT_TRUE(find<DlgFlashLogin>());
  // Reaches the password field without a tap, so the focus has come back to it. "short!" has the
  // six characters required.
  app().type("!");
  app().press(Key::Enter);
  EXPECT_EQ(submitted, (std::vector<std::string>{"tom", "short!"}));

  submitted.clear();
  openRegistration();
  await<DlgFlashRegister>();
  app().press(Key::Escape);
  EXPECT_FALSE(find<DlgFlashRegister>());
  EXPECT_FALSE(blocked() || dimmed());
  // With no dialog left, Escape has nothing to close and must do nothing.
  app().press(Key::Escape);
  EXPECT_TRUE(submitted.empty());
}

TEST_F(DlgFlashTest, TheRegistrationTakesNoLongerNameThanTheBackend) {
  openRegistration();
  std::string name;
  // The loop includes its limit, so the name is one character too long. "é" takes two bytes, and
  // the expected result drops exactly that one whole character.
  for (int i = 0; i <= DlgFlashRegister::kLongestUsername; ++i) name += "é";
  submitForm(name, "Secret", "tom@cats.test");
  EXPECT_EQ(submitted.at(0), name.substr(0, name.size() - std::string("é").size()));
}

TEST_F(DlgFlashTest, TheResetLinkSwapsTheFormForAPromptThatTakesTheNameAtOnce) {
  struct Case {
    const char* how;
    test::WindowSize window;
    bool doubleClicked;
    bool sentWithEnter;
  };
  // In the tall window the prompt leaves bare the spot where the link was, so that a double-click's second
  // press lands on nothing there.
  for (const auto& [how, window, doubleClicked, sentWithEnter] :
       {Case{"tapped, sent with Okay", {640, 400}, false, false},
        Case{"double-clicked in a tall window, sent with Enter", {720, 1280}, true, true}}) {
    width = window.width;
    height = window.height;
    // Starts afresh for each case, as the window size differs and the prompt of the case before
    // must be gone.
    screen = &startWidgets();
    openLogin();
    await<DlgFlashLogin>();
    // A player waits for the form to settle.
    run(1s);
    if (doubleClicked) {
      app().doubleTap(named("reset_pass"));
    } else {
      app().tapNamed("reset_pass");
    }
    EXPECT_FALSE(find<DlgFlashLogin>() || dimmed()) << how;
    EXPECT_TRUE(blocked()) << how;
    // The prompt has to hold the focus without a tap, even when a second press followed the one on
    // the link.
    const TextInput* field = find<TextInput>(&get<DlgFlashInput>());
    EXPECT_TRUE(field != nullptr && appState<Keyboard>().focus() == field)
        << how << ": the field has lost the focus";
    // From here on only the reset request may be logged, so one address means that it was sent
    // exactly once.
    backend.clearLog();
    app().type("nobody");
    if (sentWithEnter) {
      app().press(Key::Enter);
    } else {
      app().tapNamed("Okay");
    }
    await<DlgFlashOkay>();
    EXPECT_EQ(backend.addresses().size(), 1U) << how;
  }
}

TEST_F(DlgFlashTest, ThePromptsTitleIsLegibleOnTheSmallestStageAndShowsWhole) {
  constexpr double kLegiblePixels = 16;
  openLogin();
  await<DlgFlashLogin>();
  app().tapNamed("reset_pass");
  const auto& title =
      dynamic_cast<const TextField&>(withText("Enter the username you'd like to reset the password for: "));
  const Rect shown = title.stageBounds();
  // Font size times the scale from the field's own units to the stage: size 32 at half scale would
  // just make 16.
  EXPECT_GE(title.format().size * shown.width / title.localBounds().width, kLegiblePixels);
  EXPECT_LE(title.textBounds().width, title.localBounds().width);
  EXPECT_LE(shown.right(), named("X").stageBounds().x) << "under the close button";
  // Turns the gap on the stage back into the dialog's own units, in which the padding is given.
  const double scale = shown.height / title.localBounds().height;
  EXPECT_GE((shown.y - get<DlgFlashInput>().stageBounds().y) / scale, DlgFlash::dxPad / 2)
      << "against the panel's top";
}

TEST_F(DlgFlashTest, AFormThatCannotBeUsedSaysSoAndFreesTheScreen) {
  backend.at("login.svg").missing();
  // This art can be parsed but is empty, so the form finds none of its parts, whereas the login
  // form gets no art at all. Each failure brings its own message, hence two taps on Okay.
  backend.at("registration.svg").corrupt(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)");
  openLogin();
  openRegistration();
  run(1s);
  app().tapNamed("Okay");
  app().tapNamed("Okay");
  EXPECT_FALSE(blocked() || dimmed());
}

}  // namespace

}  // namespace purr::game
