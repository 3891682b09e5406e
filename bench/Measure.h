#pragma once

#include <sys/types.h>

#include <chrono>
#include <string_view>
#include <vector>

namespace purr::bench {

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

/// Prints one figure, as `name value`.
void report(std::string_view name, double value);

/// Runs from the moment it is made.
class Stopwatch {
 public:
  [[nodiscard]] double milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The value that `share` (0 to 1) of the samples do not exceed.
[[nodiscard]] double percentile(std::vector<double> samples, double share);
[[nodiscard]] inline double median(const std::vector<double>& samples) {
  return percentile(samples, 0.5);
}

/// The memory that a process has resident now, and the most that it has ever had.
[[nodiscard]] double residentMegabytes(pid_t process);
[[nodiscard]] double peakMegabytes(pid_t process);

/// How often this thread has called `operator new`.
[[nodiscard]] std::size_t allocations();

}  // namespace purr::bench
