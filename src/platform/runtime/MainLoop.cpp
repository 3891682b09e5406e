#include "platform/runtime/MainLoop.h"

#include <thread>

#include "platform/display/Screen.h"
#include "platform/runtime/App.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/InputPump.h"
#include "platform/runtime/Window.h"

namespace purr {

void runMainLoop(Window& window, App& app) {
  using Clock = std::chrono::steady_clock;

  InputPump input(window, app);
  FramePacer pacer;
  bool stale = true;
  for (Clock::time_point before = Clock::now(); !app.runtime().exiting();) {
    const Clock::time_point now = Clock::now();
    const int steps = pacer.advance(now - std::exchange(before, now));
    // Waiting for the step, not for another refresh, gives a 60 Hz display one step to each picture.
    if (steps == 0) {
      std::this_thread::sleep_for(pacer.untilNextStep());
      continue;
    }

    const InputPump::Requests requests = input.pump();
    if (requests.quit) return;
    for (int step = 0; step < steps && !app.runtime().exiting(); ++step) app.step();
    input.updateHover();

    stale = stale || requests.redraw || app.screen().needsDrawing();
    if (!stale || window.minimized()) continue;
    app.dispatch([&] { app.screen().draw(window.pixelWidth(), window.pixelHeight()); });
    window.present();
    stale = false;
  }
}

}  // namespace purr
