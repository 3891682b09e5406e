#include "platform/runtime/MainLoop.h"

#include <thread>

#include "platform/display/Screen.h"
#include "platform/render/Painter.h"
#include "platform/runtime/App.h"
#include "platform/runtime/Window.h"

namespace purr {

MainLoop::MainLoop(Window& window, App& app) : _window(window), _app(app), _input(window, app) {
  // Once the first requests are answered, and while the first pictures are still being made.
  constexpr Seconds kPrepareAfter = 50ms;
  appOwner().after(kPrepareAfter, [] { appState<Painter>().prepare(); });
}

void MainLoop::run() {
  while (!ending()) runFrame();
}

bool MainLoop::ending() const {
  return _quit || _app.runtime().exiting();
}

int MainLoop::awaitFrame() {
  while (true) {
    const Clock::time_point now = Clock::now();
    if (const int steps = _pacer.advance(now - std::exchange(_pacedAt, now))) return steps;
    // Waiting for the step, not for another refresh, gives a 60 Hz display one step to each picture.
    rest(_pacer.untilNextStep());
  }
}

void MainLoop::rest(Seconds time) {
  // A load is a chain of requests and decodes, each of which would otherwise wait for the next frame.
  constexpr Seconds kLookEvery = 2ms;
  const bool loading = _app.awaitsArrivals();
  const Clock::time_point start = Clock::now();
  std::this_thread::sleep_for(loading ? std::min(time, kLookEvery) : time);
  _slept += Clock::now() - start;
  if (loading && !ending()) _app.takeArrivals();
}

bool MainLoop::runFrame() {
  const int steps = awaitFrame();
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
