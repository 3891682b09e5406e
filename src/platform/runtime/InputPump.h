#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/display/Touch.h"

union SDL_Event;

namespace purr {

class App;
class Window;

/// Hands the window's events to the app, in the stage's units.
class InputPump {
 public:
  /// What the events ask of the main loop.
  struct Requests {
    bool quit = false;
    bool redraw = false;
  };

  InputPump(Window& window, App& app);

  /// Handles every event that is waiting.
  [[nodiscard]] Requests pump();
  /// Tells what is under a resting mouse, which changes when either of them moves, and shapes the cursor.
  void updateHover();

 private:
  void handleWindow(const SDL_Event& event, Requests& requests);
  void handleInput(const SDL_Event& event);
  void moveMouse(int x, int y);
  void touchFinger(const SDL_Event& event, TouchPhase phase);
  [[nodiscard]] Point toStage(Point pixel) const;

  Window& _window;
  App& _app;
  Point _mouse;
  bool _mouseInside = false;
  bool _mouseDown = false;
  std::chrono::milliseconds _doubleTapTime{0};
  /// When and where the last finger came down, in milliseconds and window pixels.
  std::uint32_t _fingerDownTime = 0;
  Point _fingerDownPixel{-1e9, -1e9};
};

}  // namespace purr
