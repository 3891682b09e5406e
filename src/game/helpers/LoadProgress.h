#pragma once

#include <functional>

namespace purr::game {

/// Hears how full the loading bar is, from 0 to 100.
using LoadProgress = std::function<void(int percent)>;

}  // namespace purr::game
