#include <unistd.h>

#include "Benchmarks.h"
#include "LivePlayer.h"
#include "Process.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/render/Painter.h"
#include "platform/runtime/MainLoop.h"
#include "server/Rules.h"

namespace purr::bench {
namespace {

/// The last background has the most to load.
constexpr double kBet = server::rules::kBackgroundBets.back();

/// Plays through the game's own main loop, with sound.
class RealTimePlayer final : public LivePlayer {
 public:
  RealTimePlayer() { logIn(); }
  ~RealTimePlayer() override { kill(); }

  /// The time that each drawn frame took: all but its sleep.
  std::vector<double> timeRound() {
    run(1s);
    _drawnFrames.clear();
    playCard(kBet);
    return _drawnFrames;
  }

 private:
  void adjust(test::TestAppOptions& options) override {
    LivePlayer::adjust(options);
    options.sound = &_sound;
  }

  void runFrame() override {
    if (!_loop) _loop.emplace(window, app().app());
    const Seconds sleptBefore = _loop->slept();
    const bool fDrawn = _loop->runFrame();
    Painter::finish();
    // The watch has run since the last frame, and so over the harness's touches too.
    const std::chrono::duration<double, std::milli> asleep = _loop->slept() - sleptBefore;
    if (fDrawn) _drawnFrames.push_back(_watch.milliseconds() - asleep.count());
    _watch = {};
  }

  OpenAlDevice _sound;
  std::optional<MainLoop> _loop;
  Stopwatch _watch;
  std::vector<double> _drawnFrames;
};

double bareWindowMegabytes() {
  Process bare("purrvana-bare-window");
  bare.awaitLine("shown");
  return peakMegabytes(bare.id());
}

}  // namespace

void liveRound() {
  RealTimePlayer player;
  const std::vector<double> times = player.timeRound();
  report("median_frame_ms", median(times));
  report("longest_frame_ms", percentile(times, 1));
  report("worst_frame_vs_median", percentile(times, 0.99) / median(times));

  const double peak = peakMegabytes(getpid());
  const double bare = bareWindowMegabytes();
  report("bare_window_mb", bare);
  report("memory_vs_bare", peak / bare);
}

}  // namespace purr::bench
