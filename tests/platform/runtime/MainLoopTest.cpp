/*
 * Feeds SDL events to the real main loop and checks what reaches the stage, the focused input and
 * the dialogs. Events go into SDL's queue through push(), mostly before the loop starts;
 * runAndQuit() adds a quit event behind them, so they are handled in order before the loop
 * returns. Where time matters, delayed calls on the stage act while the loop runs and then end it
 * through exit().
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/native/Keyboard.h"
#include "platform/native/TextInput.h"
#include "platform/runtime/MainLoop.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Counts its own painting, which makes frames that were really drawn visible to a test.
class CountedQuad : public Quad {
 public:
  using Quad::Quad;

  int paints = 0;

 protected:
  void paint(Painter& painter, const Brush& brush) override {
    ++paints;
    Quad::paint(painter, brush);
  }
};

/// The stage is twice the size of the window.
class MainLoopTest : public testing::Test {
 protected:
  // The queue belongs to the process and not to a test, so events left by the window or by an
  // earlier test would otherwise be read by the next loop.
  MainLoopTest() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }

  void runAndQuit() {
    push({.type = SDL_QUIT});
    // A loop is made for each run, while the app and its stage stay. A test may therefore call
    // this repeatedly.
    MainLoop(TestApp::window(), app.app()).run();
  }

  TestApp app{{.width = 1280, .height = 720}};
};

TEST_F(MainLoopTest, DrawsOnlyAfterAChangeOrAnExposureAndEndsOnExit) {
  auto& quad = gpuStage().add<CountedQuad>(10, 10);
  std::vector<int> paints;
  const auto note = [&] { paints.push_back(quad.paints); };
  // Runs before the change that is due at the same moment, so it records the 1 painting of the
  // first frame. The move makes it 2 and the exposure 3; idle frames in between would raise these
  // numbers.
  quad.after(0.1s, note);
  quad.after(0.1s, [&] { quad.setX(5); });
  quad.after(0.2s, note);
  quad.after(0.2s, [] { push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}); });
  quad.after(0.4s, note);
  quad.after(0.4s, [] { service<Runtime>().exit(); });
  MainLoop(TestApp::window(), app.app()).run();
  EXPECT_THAT(paints, ElementsAre(1, 2, 3));
}

TEST_F(MainLoopTest, EveryMotionOfAPressedMouseAndEachFingerReachesTheStageInItsUnits) {
  std::vector<std::tuple<int, TouchPhase, double>> touches;
  gpuStage().add<Quad>(1280, 720).touched.connect(
      appOwner(), [&](const Touch& touch) { touches.emplace_back(touch.id, touch.phase, touch.position.x); });

  // No button is down yet, so this motion brings no touch, and neither does the right button after
  // it.
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 5}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 5}});
  push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10}});
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 20}});
  // Finger 0 becomes touch 1, because the mouse has 0. Its position is a fraction of the window:
  // 0.5 of the stage's 1280 is 640.
  push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5}});
  // Comes while the finger is down and still belongs to the mouse. At 30 in the window it is 60 on
  // the stage.
  push({.motion = {.type = SDL_MOUSEMOTION, .x = 30}});
  push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30}});
  // Losing the focus cancels the finger that is still down, at its last position. The mouse was
  // released before and gets nothing more.
  push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  runAndQuit();

  using enum TouchPhase;
  EXPECT_THAT(touches,
              ElementsAre(FieldsAre(0, Began, 20), FieldsAre(0, Moved, 40), FieldsAre(1, Began, 640),
                          FieldsAre(0, Moved, 60), FieldsAre(0, Ended, 60), FieldsAre(1, Cancelled, 640)));
}

TEST_F(MainLoopTest, AFingersSecondTapCountsAsADoubleTapOnlyNearTheFirst) {
  constexpr double kEdge = 600;  // in the stage's units, twice the window's pixels
  // It hears its presses, so that a series that begins there keeps to it.
  gpuStage().add<Quad>(kEdge, 720).touched.connect(appOwner(), [](const Touch&) {});
  auto& second = gpuStage().add<Quad>(1280 - kEdge, 720);
  second.setX(kEdge);
  int secondPresses = 0;
  second.touched.connect(appOwner(),
                         [&](const Touch& touch) { secondPresses += touch.phase == TouchPhase::Began; });

  // In the window's pixels: a double tap's second press reaches only what the first reached.
  constexpr Point kWindow{640, 360};
  // At 580 on the stage, 20 short of the edge. Each of the moves below carries the second tap
  // across it.
  constexpr Point kFirstTap{290, 180};
  struct Case {
    Point moved;
    int presses;
  };
  // The distances are 20, about 31.2, 40 and about 36.1 pixels. The first two count as near, so
  // the second press is withheld from the other quad; the last two start afresh and reach it.
  for (const auto& [moved, presses] :
       {Case{{20, 0}, 0}, Case{{20, 24}, 0}, Case{{40, 0}, 1}, Case{{20, 30}, 1}}) {
    secondPresses = 0;
    for (const Point tap : {kFirstTap, kFirstTap + moved}) {
      for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // SDL gives finger positions as fractions of the window, so 290 of 640 is about 0.45.
        push({.tfinger = {.type = type,
                          .fingerId = 0,
                          .x = static_cast<float>(tap.x / kWindow.x),
                          .y = static_cast<float>(tap.y / kWindow.y)}});
      }
    }
    runAndQuit();
    EXPECT_EQ(secondPresses, presses) << "moved by " << moved.x << ", " << moved.y;
  }
}

TEST_F(MainLoopTest, KeysAndShortcutsReachTheFocusedInput) {
  auto& input = nativeStage().add<TextInput>(200, 30, TextFormat{});
  input.focus();
  const auto key = [](SDL_Keycode code, Uint16 modifiers) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
  };
  push({.text = {.type = SDL_TEXTINPUT, .text = "cats"}});
  // A key without its text event types nothing, so "cats" stays. Then "s" is selected and cut, and
  // pasted at the start.
  key(SDLK_a, KMOD_NONE);
  key(SDLK_LEFT, KMOD_LSHIFT);
  key(SDLK_x, KMOD_LCTRL);
  key(SDLK_HOME, KMOD_NONE);
  key(SDLK_v, KMOD_RCTRL);
  runAndQuit();
  EXPECT_EQ(input.text(), "scat");
}

TEST_F(MainLoopTest, AHeldEscapeClosesOneDialogAndNotTheOneItUncovers) {
  std::vector<std::string> closed;
  for (const std::string name : {"below", "top"}) {
    auto& dialog = gpuStage().add<Container>();
    auto& close = dialog.add<Button>(Texture::fromBitmap(Bitmap::filled(50, 50, {kWhite, 0xFF})));
    // Takes name by value, since the loop's variable is gone when the button is pressed. The
    // dialog belongs to the stage and can be held by reference.
    close.triggered.connect(close, [&closed, &dialog, name] {
      closed.push_back(name);
      dialog.dispose();
    });
    appState<Keyboard>().setDialogKeys(dialog, nullptr, &close);
  }
  const auto escape = [](Uint8 repeat) {
    push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
  };
  // A held key repeats every few frames.
  escape(0);
  // By now the top dialog is gone and the one below is uncovered. If a repeat counted as a press,
  // "below" would be closed as well.
  gpuStage().after(0.1s, [&] { escape(1); });
  gpuStage().after(0.2s, [&] { escape(1); });
  gpuStage().after(0.3s, [] { service<Runtime>().exit(); });
  MainLoop(TestApp::window(), app.app()).run();
  EXPECT_THAT(closed, ElementsAre("top"));
}

}  // namespace
}  // namespace purr::test
