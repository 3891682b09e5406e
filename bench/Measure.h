#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Lifetime.h"

namespace purr::bench {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

/// Prints one figure, as `name value`.
void report(std::string_view name, double value);

/// How long `work` takes, in milliseconds.
[[nodiscard]] double millisecondsOf(const Callback& work);
/// The value that `share` (0 to 1) of the samples do not exceed.
[[nodiscard]] double percentile(std::vector<double> samples, double share);
[[nodiscard]] inline double median(const std::vector<double>& samples) {
  return percentile(samples, 0.5);
}

/// How often this thread has called `operator new`.
[[nodiscard]] std::size_t allocations();

}  // namespace purr::bench
