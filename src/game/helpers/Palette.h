#pragma once

#include "platform/render/Color.h"

namespace purr::game {

inline constexpr Color kColorGold = 0xFFD700;
/// The green-yellow of "3x".
inline constexpr Color kColorTriple = 0xADFF2F;

}  // namespace purr::game
