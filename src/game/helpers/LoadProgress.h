#pragma once

#include <functional>

namespace purr::game {

/// Hears how full the loading bar is, from 0 to 100.
using LoadProgress = std::function<void(int percent)>;

/// The UI fills the first half of the bar, and the game assets the second.
inline constexpr int kPercentOfEachLoad = 50;

}  // namespace purr::game
