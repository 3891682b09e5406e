#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace purr::test {

/// The median time of 21 runs of `call`, 20 ms apart: other programs on a busy machine delay a call or two,
/// whatever the server does. It and the slowest are recorded as the test's properties `what`MedianUs and
/// `what`SlowestUs.
inline std::chrono::steady_clock::duration medianTimeOf(const std::string& what,
                                                        const std::function<void()>& call) {
  using namespace std::chrono;
  std::vector<steady_clock::duration> times;
  for (int run = 0; run < 21; ++run) {
    const auto start = steady_clock::now();
    call();
    times.push_back(steady_clock::now() - start);
    std::this_thread::sleep_for(20ms);
  }
  const auto slowest = *std::ranges::max_element(times);
  std::ranges::nth_element(times, times.begin() + 10);
  const auto inMicroseconds = [](steady_clock::duration time) {
    return static_cast<int>(duration_cast<microseconds>(time).count());
  };
  testing::Test::RecordProperty(what + "MedianUs", inMicroseconds(times[10]));
  testing::Test::RecordProperty(what + "SlowestUs", inMicroseconds(slowest));
  return times[10];
}

}  // namespace purr::test
