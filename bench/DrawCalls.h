#pragma once

namespace purr::bench {

/// The GL draw calls that the game has made, into the window or into a texture.
struct DrawCalls {
  int count = 0;
  /// Spent inside the driver, on these and on clearing.
  double milliseconds = 0;

  /// Those since the last time this was asked.
  static DrawCalls take();
};

}  // namespace purr::bench
