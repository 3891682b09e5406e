#pragma once

#include <chrono>

namespace purr {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// The game's time advances in steps of this length, whatever the display's rate.
inline constexpr Seconds kFrameTime{1.0 / 60};

/// Whether `elapsed` has reached `due`, forgiving the rounding that a sum of frames gathers.
[[nodiscard]] constexpr bool hasReached(Seconds elapsed, Seconds due) {
  constexpr Seconds kRounding{1e-7};
  return elapsed + kRounding >= due;
}

}  // namespace purr
