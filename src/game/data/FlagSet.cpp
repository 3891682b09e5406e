/*
 * Turns the server's number into 32 bits.
 */
#include "game/data/FlagSet.h"

#include <cmath>

namespace purr::game {

FlagSet::FlagSet(double bitFlagSet) {
  if (!std::isfinite(bitFlagSet)) return;
  const double wrapped = std::fmod(bitFlagSet, std::ldexp(1.0, kBits));
  // `fmod` keeps the sign, so the signed step is needed: -1 sets all 32 flags, and 2^32 + 5 gives
  // 5.
  _bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
}

}  // namespace purr::game
