#pragma once

#include "platform/runtime/FramePacer.h"
#include "platform/runtime/InputPump.h"

namespace purr {

/// Runs an app in a window on real time.
class MainLoop {
 public:
  MainLoop(Window& window, App& app);

  /// Runs until the window is closed, a signal asks, or the app exits.
  void run();
  /// Sleeps until a frame is due, takes in the input, steps the app, and draws it if it has changed.
  /// True when it has drawn.
  bool runFrame();
  /// In all its frames so far.
  [[nodiscard]] Seconds slept() const { return _slept; }

 private:
  using Clock = std::chrono::steady_clock;

  [[nodiscard]] bool ending() const;
  /// Gives the steps that have become due.
  [[nodiscard]] int awaitFrame();
  void rest(Seconds time);

  Window& _window;
  App& _app;
  InputPump _input;
  FramePacer _pacer;
  Clock::time_point _pacedAt = Clock::now();
  Seconds _slept{0};
  bool _stale = true;
  bool _quit = false;
};

}  // namespace purr
