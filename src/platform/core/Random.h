#pragma once

#include <cstdint>

namespace purr {

/// A uniform random source whose sequence depends on its seed alone. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// A real in [0, 1).
  [[nodiscard]] double real() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }

  /// A real in [from, to).
  [[nodiscard]] double real(double from, double to) { return from + real() * (to - from); }

  /// A whole number from `from` to `to` - 1.
  [[nodiscard]] int integer(int from, int to) { return from + static_cast<int>(real() * (to - from)); }

 private:
  std::uint64_t _state;
};

}  // namespace purr
