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

double timeStart() {
  const Stopwatch watch;
  Process game("purrvana");
  game.awaitLine("ADDED SPRITE UI");
  return watch.milliseconds();
}

}  // namespace

void start() {
  // The desktop's keyring holds the player's own guest, which these starts must not replace.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  unsetenv("MESA_SHADER_CACHE_DISABLE");

  std::vector<double> first;
  std::vector<double> later;
  for (int i = 0; i < kStarts; ++i) {
    const test::TempDirectory home;
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home.path() / "cache").c_str(), 1);
    first.push_back(timeStart());  // makes the database and a guest, and the driver compiles its shaders
    later.push_back(timeStart());
  }
  report("first_start_vs_waits", median(first) / kFixedWaitsMs);
  report("start_vs_waits", median(later) / kFixedWaitsMs);
}

}  // namespace purr::bench
