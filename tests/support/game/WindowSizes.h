#pragma once

#include <array>

namespace purr::test {

struct WindowSize {
  int width = 0;
  int height = 0;
};

/// Every test that plays at several window sizes plays at these: both ends of each band of the art's scale, a
/// tall window, and wide and short ones (32:9 among them). The smallest is the quickest to load.
inline constexpr std::array kWindowSizes{
    WindowSize{640, 400},   WindowSize{799, 500},   WindowSize{800, 500},   WindowSize{1024, 768},
    WindowSize{1799, 1000}, WindowSize{1800, 1000}, WindowSize{2520, 1080}, WindowSize{720, 1280},
    WindowSize{3000, 600},  WindowSize{3200, 900}};

}  // namespace purr::test
