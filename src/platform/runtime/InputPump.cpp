/*
 * Drains SDL's event queue in pump() and turns each event into a call on the app, while quit and
 * redraw go back to the caller as Requests. The left mouse button is played as one more finger,
 * with its own touch id, so the app gets presses of both kinds through the same touch call.
 * Positions pass through toStage on their way, as the app knows stage units only. updateHover
 * works from the mouse state that the last pump left behind, so it belongs after pump and after
 * whatever moved the stage.
 */
#include "platform/runtime/InputPump.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

#include "platform/display/Screen.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Window.h"

namespace purr {
namespace {

/// Fingers are numbered from the next.
constexpr int kMouseTouchId = 0;
// Keeps the low 24 bits of SDL's 64-bit finger id, so that the cast to int and the 1 added to it
// cannot overflow.
constexpr SDL_FingerID kFingerIdMask = 0xFFFFFF;

/// The distance of a double-click's taps.
constexpr double kDoubleTapPixels = 32;

/// The desktop's double-click time, or 0 where it says none. SDL reads its hint from the environment, where a
/// desktop may set it; it asks the system itself only on Windows, and tells nobody.
Seconds desktopDoubleClickTime() {
  if (const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME)) {
    // Text that is no number gives 0 from atoi, and a negative number is raised to 0, so "abc" and
    // "-5" both count as no time given.
    return std::chrono::milliseconds(std::max(0, std::atoi(hint)));
  }
#ifdef _WIN32
  return std::chrono::milliseconds(GetDoubleClickTime());
#else
  return 0s;
#endif
}

// Reached only with Control held. Without it these letters yield no key here, and arrive as text
// input instead.
std::optional<Key> shortcutFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
    case SDLK_INSERT:
      return Key::Copy;
    case SDLK_v:
      return Key::Paste;
    case SDLK_x:
      return Key::Cut;
    default:
      return std::nullopt;
  }
}

std::optional<Key> keyFor(SDL_Keycode code, bool shift, bool control) {
  // Tested before the switch, since Insert with Control means copy: with both Shift and Control
  // held, this line wins and the key pastes.
  if (shift && code == SDLK_INSERT) return Key::Paste;
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    default:
      return control ? shortcutFor(code) : std::nullopt;
  }
}

// Keys without a meaning here are dropped. A held arrow or Backspace passes on each repeat, so it
// goes on moving or deleting.
void pressKey(App& app, const SDL_Keysym& pressed, bool repeats) {
  // Alt belongs to the desktop's own shortcuts, and to characters typed with AltGr.
  if ((pressed.mod & KMOD_ALT) != 0) return;
  const bool shift = (pressed.mod & KMOD_SHIFT) != 0;
  const bool control = (pressed.mod & KMOD_CTRL) != 0;
  const auto key = keyFor(pressed.sym, shift, control);
  // A held Enter or Escape presses one button, not each dialog that the last one uncovers.
  if (!key || (repeats && (*key == Key::Enter || *key == Key::Escape))) return;
  app.press({*key, shift, control});
}

}  // namespace

// The desktop's time goes to the screen and is read back from there, so the screen, SDL's click
// count and the finger taps all use one value. The hint must be read before it is overwritten
// below.
InputPump::InputPump(Window& window, App& app) : _window(window), _app(app) {
  Screen& screen = _app.screen();
  screen.setDoubleClickTime(desktopDoubleClickTime());
  // SDL counts the clicks of the mouse by the same time, even where the environment gave it a shorter one.
  _doubleTapTime = std::chrono::duration_cast<std::chrono::milliseconds>(screen.doubleClickTime());
  // Only the override priority gets past a value that the environment has set for this hint.
  SDL_SetHintWithPriority(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(_doubleTapTime.count()).c_str(),
                          SDL_HINT_OVERRIDE);
}

InputPump::Requests InputPump::pump() {
  Requests requests;
  // A quit does not end the loop: the events behind it are still handled, and a redraw once asked
  // for stays asked for.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      requests.quit = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindow(event, requests);
    } else {
      handleInput(event);
    }
  }
  return requests;
}

void InputPump::updateHover() {
  // While the button is held, the hover and the cursor stay as they were at the press.
  if (_mouseDown) return;
  _window.setHandCursor(_app.hover(_mouseInside ? std::optional(_mouse) : std::nullopt));
}

void InputPump::handleWindow(const SDL_Event& event, Requests& requests) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      // MainLoop draws only when something has changed, so a window that was uncovered, resized or
      // restored has to ask for its picture.
      requests.redraw = true;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      _mouseInside = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _app.setActive(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Lets updateHover work again, and a button-up that still arrives is dropped, as the button
      // already counts as up.
      _mouseDown = false;
      _app.setActive(false);
      break;
    default:
      break;
  }
}

void InputPump::handleInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      moveMouse(event.motion.x, event.motion.y);
      // Without the button a motion only updates the position, which updateHover reads later.
      if (_mouseDown) _app.touch(kMouseTouchId, TouchPhase::Moved, _mouse);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The exchange stores the new state and gives the old, so a second down without an up
      // between them is dropped. Other buttons leave before the exchange and cannot disturb the
      // state.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_mouseDown, down) == down) break;
      // The event's own position is taken first, so the touch lands where the button changed even
      // if no motion came before it.
      moveMouse(event.button.x, event.button.y);
      if (down) {
        _app.touch(kMouseTouchId, TouchPhase::Began, _mouse, /*repeats=*/event.button.clicks > 1);
      } else {
        _app.touch(kMouseTouchId, TouchPhase::Ended, _mouse);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      // The turn counts at the last known mouse position. preciseY keeps the fractions of a notch
      // that touchpads report.
      _app.wheel(_mouse, event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      touchFinger(event, TouchPhase::Began);
      break;
    case SDL_FINGERMOTION:
      touchFinger(event, TouchPhase::Moved);
      break;
    case SDL_FINGERUP:
      touchFinger(event, TouchPhase::Ended);
      break;
    case SDL_TEXTINPUT:
      _app.type(event.text.text);
      break;
    case SDL_KEYDOWN:
      pressKey(_app, event.key.keysym, event.key.repeat != 0);
      break;
    default:
      break;
  }
}

void InputPump::moveMouse(int x, int y) {
  // With a density of 2 and a stage scale of 4, a mouse at 100 is at pixel 200 and at 50 on the
  // stage.
  _mouse = toStage({x * _window.density(), y * _window.density()});
  _mouseInside = true;
}

void InputPump::touchFinger(const SDL_Event& event, TouchPhase phase) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  const int id = kMouseTouchId + 1 + static_cast<int>(finger.fingerId & kFingerIdMask);
  // SDL gives finger positions as fractions of the window: 0.5 across 1280 pixels is pixel 640.
  const Point pixel{finger.x * _window.pixelWidth(), finger.y * _window.pixelHeight()};
  bool repeats = false;
  if (phase == TouchPhase::Began) {
    const Point moved = pixel - _fingerDownPixel;
    // Near in time and place to the last finger down. At a density of 2 the taps may lie just
    // under 64 pixels apart. The first tap of all fails on distance, as the stored point starts
    // far outside any window.
    repeats = finger.timestamp - _fingerDownTime < _doubleTapTime.count() &&
              std::hypot(moved.x, moved.y) < kDoubleTapPixels * _window.density();
    // Stored after the comparison, or each tap would repeat itself. A quick third tap is measured
    // against the second.
    _fingerDownTime = finger.timestamp;
    _fingerDownPixel = pixel;
  }
  _app.touch(id, phase, toStage(pixel), repeats);
}

Point InputPump::toStage(Point pixel) const {
  // The scale is asked for each time, so a resized window counts from the next event on.
  return pixel / _app.screen().scaleFor(_window.pixelWidth(), _window.pixelHeight());
}

}  // namespace purr
