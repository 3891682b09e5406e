/*
 * Plays two heavy scenes of one card and compares their frames with the plain GL floor. timeFrame
 * is the shared core: it steps and draws the game, waits for GL, and then draws the floor once, so
 * that a sample and its yardstick are moments apart. The scenes share one player and one card, so
 * midStroke has to run before bigWin, which finishes and collects that card. frames() reports
 * medians as ratios to the floor, and the higher of the two scenes for processor time and draw
 * calls.
 */
#include <algorithm>

#include "Benchmarks.h"
#include "DrawCalls.h"
#include "Floor.h"
#include "Player.h"
#include "game/scratch/DustParticle.h"
#include "game/view/SpriteBigWin.h"
#include "platform/render/Painter.h"

namespace purr::bench {
namespace {

using namespace game;
using test::Cat;

constexpr int kFinger = 0;
constexpr double kFingerSpeed = 8;
/// Two rows over the middle of a cover leave it unfinished.
constexpr std::array kStrokeRows{0.35, 0.65};
constexpr int kBigWinFrames = 500;

/// The frames of one scene, and a floor after each, so that both meet the same load.
struct Samples {
  // The three lists grow together in timeFrame, so one index stands for the same frame in each.
  std::vector<double> frame;
  /// All but the driver's drawing and clearing, and the wait for GL.
  std::vector<double> cpu;
  std::vector<double> floor;
  int mostDrawCalls = 0;

  // For example, a median frame of 6 ms over a median floor of 4 ms gives 1.5.
  [[nodiscard]] double frameVsFloor() const { return median(frame) / median(floor); }
  [[nodiscard]] double cpuVsFloor() const { return median(cpu) / median(floor); }
};

class BusyScenes final : public Player {
 public:
  BusyScenes() {
    makeHighRoller();
    backend.deal({Cat::Golden, Cat::Rainbow, Cat::Tabby, Cat::Fire, Cat::Cool});
    buyCard();
  }

  /// One stroke over three covers, beside two cats that have been found.
  Samples midStroke() {
    // Positions 1 and 2 are scratched here, which leaves 0, 3 and 4 covered for the timed stroke.
    scratch(1);
    scratch(2);
    run(3s);

    Samples samples;
    const std::vector<Point> path = strokeOver({0, 3, 4});
    app().app().touch(kFinger, TouchPhase::Began, path.front());
    for (const Point point : path) {
      Samples warmUp;
      // A frame counts only if the dust was at its limit before it began. Earlier ones are still
      // played, but their figures go into a list that is thrown away.
      const bool fFullOfDust = findAll<DustParticle>().size() == DustParticle::kMaxSpecks;
      timeFrame(fFullOfDust ? samples : warmUp, point);
    }
    app().app().touch(kFinger, TouchPhase::Ended, path.back());
    return samples;
  }

  Samples bigWin() {
    finishCard();
    collect();
    await<SpriteBigWin>();

    Samples samples;
    for (int i = 0; i < kBigWinFrames; ++i) timeFrame(samples, std::nullopt);
    // Had the show ended, the last samples would have timed some other, perhaps lighter scene.
    if (!find<SpriteBigWin>()) throw std::runtime_error("The big-win show ended too soon");
    return samples;
  }

 private:
  static std::vector<Point> strokeOver(std::initializer_list<int> rgiPosition) {
    std::vector<Point> path;
    for (const int iPosition : rgiPosition) {
      const Rect area = areaOf(space(iPosition).scratchImage());
      for (const double row : kStrokeRows) {
        for (int i = 1; i * kFingerSpeed < area.width; ++i) {
          // The first row runs rightwards and the second back. On an area 20 wide, the steps of 8
          // give x = 8, 16 and then 12, 4, so no point lies on the edge.
          const double x = row == kStrokeRows[0] ? i * kFingerSpeed : area.width - i * kFingerSpeed;
          path.push_back({area.x + x, area.y + area.height * row});
        }
      }
    }
    return path;
  }

  void timeFrame(Samples& samples, std::optional<Point> finger) {
    // Drops what was counted since the last frame, which includes the glClear of the floor.
    DrawCalls::take();
    const Stopwatch watch;
    if (finger) app().app().touch(kFinger, TouchPhase::Moved, *finger);
    app().step();
    draw();
    const double untilHandedOver = watch.milliseconds();
    Painter::finish();
    samples.frame.push_back(watch.milliseconds());

    const DrawCalls calls = DrawCalls::take();
    // The clock was read before Painter::finish, so the wait for GL is not in it. With 6 ms until
    // then and 2.5 ms inside the driver, 3.5 ms remain.
    samples.cpu.push_back(untilHandedOver - calls.milliseconds);
    samples.mostDrawCalls = std::max(samples.mostDrawCalls, calls.count);
    samples.floor.push_back(_floor.time());
  }

  // The window belongs to a base class, so it is made before the floor and outlives it.
  Floor _floor;
};

}  // namespace

void frames() {
  BusyScenes scenes;
  const Samples stroke = scenes.midStroke();
  const Samples show = scenes.bigWin();
  report("floor_ms", median(show.floor));
  report("frame_vs_floor_scratch", stroke.frameVsFloor());
  report("frame_vs_floor_bigwin", show.frameVsFloor());
  report("cpu_vs_floor", std::max(stroke.cpuVsFloor(), show.cpuVsFloor()));
  report("draw_calls", std::max(stroke.mostDrawCalls, show.mostDrawCalls));
}

}  // namespace purr::bench
