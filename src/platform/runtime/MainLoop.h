#pragma once

namespace purr {

class App;
class Window;

/// Runs `app` in `window` on real time, until the window is closed, a signal asks, or the app exits.
void runMainLoop(Window& window, App& app);

}  // namespace purr
