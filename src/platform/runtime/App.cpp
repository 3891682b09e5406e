/*
 * Leads time, arrivals and input into the app's one Context. Input and polling run inside
 * `dispatch`, while the scheduler steps directly. The constructor provides the services that
 * `step`, `awaitsArrivals` and `takeArrivals` look up.
 */
#include "platform/runtime/App.h"

#include "platform/audio/SoundDevice.h"
#include "platform/core/Desktop.h"
#include "platform/display/Screen.h"
#include "platform/native/Keyboard.h"
#include "platform/native/TextInput.h"
#include "platform/net/Transport.h"

namespace purr {

// Members are built in the order of their declaration, so the context exists when the screen
// opens; the services follow only in the body.
App::App(const Setup& setup, Desktop& desktop, Transport& transport, SoundDevice& sound)
    : _runtime(setup.runtime),
      _context(setup.seed, setup.workerThreads),
      _screen(Screen::open(setup.stageWidth, setup.stageHeight)) {
  provide<Runtime>(_runtime);
  provide<Desktop>(desktop);
  provide<Transport>(transport);
  provide<SoundDevice>(sound);
}

void App::step() {
  // Separate events, so that a throw in one does not keep the next from running.
  _context.dispatch([] { service<Transport>().poll(); });
  _context.dispatch([] { service<SoundDevice>().poll(); });
  _context.step();
}

bool App::awaitsArrivals() {
  return !service<Transport>().idle() || !_context.workers().idle();
}

void App::takeArrivals() {
  _context.dispatch([] { service<Transport>().poll(); });
  _context.dispatch([this] { _context.workers().deliver(); });
}

void App::touch(int id, TouchPhase phase, Point position, bool repeats) {
  _context.dispatch([&] {
    auto& keyboard = appState<Keyboard>();
    // A press that is ignored, or a repeated one that reaches nothing, leaves the focus where it is, as if it
    // had never been made.
    if (phase == TouchPhase::Began && !_screen.ignores(position, repeats)) {
      const DisplayObject* target = _screen.hitTest(position);
      // A first press on nothing drops the focus, a repeated one does not, and a press on the
      // focused object keeps it. This precedes the touch itself, so a focus set by its handlers
      // stays.
      if ((target || !repeats) && target != keyboard.focus()) keyboard.setFocus(nullptr);
    }
    _screen.touch(id, phase, position, repeats);
  });
}

bool App::hover(std::optional<Point> position) {
  bool hand = false;
  _context.dispatch([&] { hand = _screen.hover(position); });
  // Still false if the event threw.
  return hand;
}

void App::wheel(Point position, double notches) {
  _context.dispatch([&] { _screen.wheel(position, notches); });
}

void App::type(std::string_view text) {
  _context.dispatch([&] { appState<Keyboard>().type(text); });
}

void App::press(KeyPress key) {
  // The key is held by reference, so `pressKey` must call this before it returns.
  _context.dispatch([&] { _screen.pressKey([&] { appState<Keyboard>().press(key); }); });
}

void App::setActive(bool active) {
  if (std::exchange(_active, active) == active) return;
  // Touches end before the deactivation is announced.
  if (!active) _context.dispatch([this] { _screen.cancelTouches(); });
  _context.dispatch([&] { (active ? _runtime.activated : _runtime.deactivated).emit(); });
}

}  // namespace purr
