#include "Benchmarks.h"
#include "Player.h"
#include "platform/render/Painter.h"

namespace purr::bench {
namespace {

using namespace game;

constexpr int kFinger = 0;
constexpr int kEarly = 50;
constexpr int kLate = 5'000;
constexpr int kTimedReports = 20;
/// The finger circles on a small part of the cover, so slowly that each report is one stamp.
constexpr double kCircleRadius = 30;
constexpr double kRadiansPerReport = 0.1;

class Rubber final : public Player {
 public:
  /// Each cover of a card in turn, so that early and late reports meet the same load.
  void measure() {
    buyCard();
    for (SpriteCover* next : findAll<SpriteCover>()) rub(next->scratchImage());
    report("stamp_ms", median(_early));
    report("stamp_late_vs_early", median(_late) / median(_early));
  }

 private:
  void rub(const ScratchImage& cover) {
    await("a cover to take touches", [&cover] { return cover.takesTouches(); });
    const auto pointAt = [center = areaOf(cover).center()](int stamp) {
      const double angle = stamp * kRadiansPerReport;
      return center + Point{std::cos(angle), std::sin(angle)} * kCircleRadius;
    };

    app().app().touch(kFinger, TouchPhase::Began, pointAt(0));
    for (int stamps = 1; stamps < kLate + kTimedReports; ++stamps) {
      const Stopwatch watch;
      app().app().touch(kFinger, TouchPhase::Moved, pointAt(stamps));
      Painter::finish();
      if (stamps >= kEarly && stamps < kEarly + kTimedReports) _early.push_back(watch.milliseconds());
      if (stamps >= kLate) _late.push_back(watch.milliseconds());
      app().step();
    }
    app().app().touch(kFinger, TouchPhase::Ended, pointAt(kLate + kTimedReports));
    if (!cover.fStarted() || cover.fCompleted()) throw std::runtime_error("The cover is not half scratched");
  }

  std::vector<double> _early;
  std::vector<double> _late;
};

}  // namespace

void stamps() {
  Rubber().measure();
}

}  // namespace purr::bench
