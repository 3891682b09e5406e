#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "Benchmarks.h"
#include "platform/runtime/Allocator.h"

/// Runs one benchmark, so that none inherits another's memory; without an argument it lists them.
int main(int argc, char** argv) {
  using namespace purr::bench;
  const std::map<std::string_view, void (*)()> benchmarks = {
      {"sprites", sprites}, {"idle", idle},       {"frames", frames},      {"stamps", stamps},
      {"start", start},     {"round", liveRound}, {"session", longSession}};
  if (argc < 2) {
    for (const auto& benchmark : benchmarks) fmt::print("{}\n", benchmark.first);
    return EXIT_SUCCESS;
  }

  // No screen and no speakers, but real drawing and real mixing.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // As on a first run, when the driver has compiled nothing yet.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  purr::tuneAllocator();
  try {
    benchmarks.at(argv[1])();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return EXIT_FAILURE;
  }
  return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;  // the harness reports uncaught errors so
}
