#pragma once

#include "platform/render/Color.h"

namespace purr::game {

/// Of "2x", the bonus game's texts and the loser's.
inline constexpr Color kColorGold = 0xFFD700;
/// Of "3x".
inline constexpr Color kColorTriple = 0xADFF2F;

}  // namespace purr::game
