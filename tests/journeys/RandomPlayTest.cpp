/*
 * Lets a random player loose for one sitting per seed, and prints what it reached. World and
 * player share the seed, so one number replays a run; a broken promise throws out of play and
 * fails the test.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "journeys/RandomPlayer.h"

namespace purr::test {
namespace {

/// scripts/soak counts on this length.
constexpr Seconds kSitting = 600s;

std::vector<std::uint64_t> seeds() {
  // A seed from the environment replaces the whole list, so a replay runs that case alone.
  if (const char* seed = std::getenv("PURRVANA_SEED")) return {std::stoull(seed)};
  return {1, 2, 3, 4};
}

class RandomPlay : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, BreaksNothing) {
  // Printed first, since a sanitizer ends the program where it stands.
  fmt::print("To replay: PURRVANA_SEED={} build/dev/journey_tests --gtest_filter='*RandomPlay*'\n",
             GetParam());
  std::fflush(stdout);

  World world(GetParam());
  RandomPlayer(world, GetParam()).play(kSitting);

  for (const auto& [what, count] : world.tally.counts()) fmt::print("reached\t{}\t{}\n", what, count);
  fmt::print("reached\tseconds of game time\t{:.0f}\n", world.elapsed().count());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

}  // namespace
}  // namespace purr::test
