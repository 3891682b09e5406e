#pragma once

#include "game/helpers/Palette.h"

namespace purr::game {

/// Of "3x".
inline constexpr Color kColorTriple = 0xADFF2F;

}  // namespace purr::game
