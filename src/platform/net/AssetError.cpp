/*
 * Builds the one-line message for a failed load; `kNames` follows the order of `Kind`, so a new
 * kind needs its name there.
 */
#include "platform/net/AssetError.h"

#include <fmt/core.h>

#include <array>

namespace purr {

std::string AssetError::text() const {
  constexpr std::array kNames{"Input/output error", "Parse error", "Security error"};
  return fmt::format("{} in {}: {}", kNames.at(static_cast<std::size_t>(kind)), url, reason);
}

}  // namespace purr
