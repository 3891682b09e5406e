#include "platform/runtime/MainLoop.h"

#include <thread>

#include "platform/display/Screen.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Window.h"

namespace purr {

MainLoop::MainLoop(Window& window, App& app) : _window(window), _app(app), _input(window, app) {}

void MainLoop::run() {
  while (!ending()) runFrame(awaitFrame());
}

bool MainLoop::ending() const {
  return _quit || _app.runtime().exiting();
}

int MainLoop::awaitFrame() {
  while (true) {
    const Clock::time_point now = Clock::now();
    if (const int steps = _pacer.advance(now - std::exchange(_pacedAt, now))) return steps;
    // Waiting for the step, not for another refresh, gives a 60 Hz display one step to each picture.
    std::this_thread::sleep_for(_pacer.untilNextStep());
  }
}

bool MainLoop::runFrame(int steps) {
  const InputPump::Requests requests = _input.pump();
  _quit = requests.quit;
  if (_quit) return false;
  for (int step = 0; step < steps && !ending(); ++step) _app.step();
  _input.updateHover();

  _stale = _stale || requests.redraw || _app.screen().needsDrawing();
  if (!_stale || _window.minimized()) return false;
  _app.dispatch([this] { _app.screen().draw(_window.pixelWidth(), _window.pixelHeight()); });
  _window.present();
  _stale = false;
  return true;
}

}  // namespace purr
