#pragma once

#include "platform/render/Color.h"

namespace purr::game {

inline constexpr Color kColorGold = 0xFFD700;

}  // namespace purr::game
