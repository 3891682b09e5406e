#include <algorithm>
#include <cstdlib>

#include "Benchmarks.h"
#include "Measure.h"
#include "Process.h"
#include "support/app/TempDirectory.h"

namespace purr::bench {
namespace {

constexpr int kStarts = 5;
/// Half a second after the start screen's art has loaded, and one after the game's.
constexpr double kFixedWaitsMs = 1'500;

/// A first start is the slowest: it makes the database and a guest.
double timeFirstStart() {
  const test::TempDirectory home;
  setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);

  const Stopwatch watch;
  Process game("purrvana");
  game.awaitLine("ADDED SPRITE UI");
  return watch.milliseconds();
}

}  // namespace

void start() {
  // The desktop's keyring holds the player's own guest, which these starts must not replace.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  std::vector<double> times(kStarts);
  std::ranges::generate(times, timeFirstStart);
  report("start_ms", median(times));
  report("start_vs_waits", median(times) / kFixedWaitsMs);
}

}  // namespace purr::bench
