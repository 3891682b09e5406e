#pragma once

#include "platform/core/Context.h"
#include "platform/display/Touch.h"
#include "platform/native/KeyPress.h"
#include "platform/runtime/Runtime.h"

namespace purr {

class Desktop;
class Screen;
class SoundDevice;
class Transport;

/// One run of an app: its time, its screen and the way in for all input. Points are on the stage.
class App {
 public:
  struct Setup {
    int stageWidth = 0;
    int stageHeight = 0;
    RuntimeInfo runtime;
    std::uint64_t seed = 1;
    int workerThreads = 0;
  };

  /// The three become services, and must outlive the app. So must the GL context.
  App(const Setup& setup, Desktop& desktop, Transport& transport, SoundDevice& sound);

  /// Makes `service`, which must outlive the app, what `purr::service<T>()` gives.
  template <class T>
  void provide(std::type_identity_t<T>& service) {
    _context.provide<T>(service);
  }

  /// Runs game code as an event, as in starting the game: what it throws is logged and the app goes on.
  void dispatch(const Callback& event) { _context.dispatch(event); }
  /// One frame of time: answers arrive, sounds end, and the scheduler steps.
  void step();
  /// Whether an answer or a worker's result is on its way.
  [[nodiscard]] bool awaitsArrivals();
  /// Hands over those that have come, without any time passing.
  void takeArrivals();

  /// A press that `repeats` the one before, as the second press of a double-click does, reaches only what
  /// that one reached.
  void touch(int id, TouchPhase phase, Point position, bool repeats = false);
  /// The mouse rests there, or has left the window. True when it should show as a hand.
  bool hover(std::optional<Point> position);
  void wheel(Point position, double notches);
  void type(std::string_view text);
  void press(KeyPress key);
  /// Announces a change. Losing the keyboard cancels every touch.
  void setActive(bool active);

  [[nodiscard]] Screen& screen() const { return _screen; }
  [[nodiscard]] const Runtime& runtime() const { return _runtime; }

 private:
  Runtime _runtime;
  Context _context;
  Screen& _screen;
  bool _active = true;
};

}  // namespace purr
