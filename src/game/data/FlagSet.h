#pragma once

#include <cstdint>

namespace purr::game {

/// Thirty-two flags that the server packs into one number.
class FlagSet {
 public:
  FlagSet() = default;
  /// The fraction is cut and the rest wrapped to 32 bits; not-a-number sets none.
  explicit FlagSet(double bitFlagSet);

  /// Bit 0 is the lowest; a bit outside the set is never set.
  [[nodiscard]] bool fSet(int i) const { return i >= 0 && i < kBits && (_bits >> i & 1U) != 0; }

 private:
  static constexpr int kBits = 32;

  std::uint32_t _bits = 0;
};

}  // namespace purr::game
