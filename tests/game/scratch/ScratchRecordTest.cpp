/*
 * Compares ScratchRecord with a plain scan over all the stamps so far, which serves as the
 * definition: a point is scratched when it lies outside the opaque part or nearer than the radius
 * to a stamp.
 */
#include <gtest/gtest.h>

#include "game/scratch/ScratchRecord.h"
#include "platform/core/Random.h"

namespace purr::game {
namespace {

constexpr int kWidth = 205;
constexpr int kHeight = 133;
constexpr int kClearColumns = 25;
constexpr int kRadius = 20;

Bitmap coverWithClearLeftEdge() {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < kWidth * kHeight; ++i) rgba.insert(rgba.end(), 4, i % kWidth < kClearColumns ? 0 : 255);
  return {kWidth, kHeight, rgba};
}

bool scratchedByScan(const std::vector<Point>& stamps, Point point) {
  return !Rect{kClearColumns, 0, kWidth - kClearColumns, kHeight}.contains(point) ||
         std::ranges::any_of(stamps, [&](Point stamp) { return (point - stamp).length() < kRadius; });
}

// Samples lie one radius apart: 11 across and 7 down, 77 in all. The columns at x = 0 and 20 are
// clear from the start, so 14 count as scratched before any stamp, and 15 with the first one.
double shareByScan(const std::vector<Point>& stamps) {
  double samples = 0;
  double scratched = 0;
  for (double y = 0; y < kHeight; y += kRadius) {
    for (double x = 0; x < kWidth; x += kRadius, ++samples)
      scratched += scratchedByScan(stamps, {x, y}) ? 1 : 0;
  }
  return scratched / samples;
}

TEST(ScratchRecord, AnswersAsAScanOfEveryStampWould) {
  Random random(7);
  // Reaches 30 beyond the edges, more than the radius, so some stamps miss the cover entirely.
  const auto anywhere = [&] { return Point{random.real(-30, kWidth + 30), random.real(-30, kHeight + 30)}; };
  ScratchRecord record(coverWithClearLeftEdge(), kRadius);
  // The first lies exactly one radius from four samples, which it must not reach.
  std::vector<Point> stamps{{100, 60}};

  while (stamps.size() < 80) {
    record.add(stamps.back());
    ASSERT_EQ(record.shareScratched(), shareByScan(stamps)) << stamps.size() << " stamps";
    for (int i = 0; i < 1000; ++i) {
      const Point point = anywhere();
      ASSERT_EQ(record.pixelLeftAt(point).alpha == 0, scratchedByScan(stamps, point))
          << point.x << ", " << point.y;
    }
    stamps.push_back(anywhere());
  }
}

}  // namespace
}  // namespace purr::game
