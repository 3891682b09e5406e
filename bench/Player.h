#pragma once

#include "Measure.h"
#include "platform/runtime/Window.h"
#include "support/game/CardTest.h"

namespace purr::bench {

/// Outlives the harness, whose app draws into it.
struct FullSizeWindow {
  Window window{"", kWidth, kHeight, Window::Mode::Offscreen};
};

/// The tests' player, outside a test and in a window of the game's usual size.
class Player : protected FullSizeWindow, public test::CardTest {
 protected:
  void adjust(test::TestAppOptions& options) override {
    options.width = kWidth;
    options.height = kHeight;
    options.window = &window;
    options.frame = [this] { runFrame(); };
  }

  void draw() { app().app().screen().draw(kWidth, kHeight); }

 private:
  /// Every frame that the harness runs.
  virtual void runFrame() { app().app().step(); }
  void TestBody() final {}
};

}  // namespace purr::bench
