/*
 * Measures what the main loop costs while the picture stays the same. One frame is drawn and
 * finished first, and then the loop runs for two seconds until a timer ends it.
 */
#include <ctime>

#include "Benchmarks.h"
#include "DrawCalls.h"
#include "Measure.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/Painter.h"
#include "platform/runtime/MainLoop.h"
#include "support/app/TestApp.h"

namespace purr::bench {

void idle() {
  test::TestApp app;
  gpuStage().add<Quad>(kWidth, kHeight, kWhite);
  MainLoop loop(test::TestApp::window(), app.app());
  loop.runFrame();
  Painter::finish();
  // Taking the count also resets it, so the figure reported below leaves this first frame out.
  if (DrawCalls::take().count == 0) throw std::runtime_error("The first frame drew nothing");

  const Stopwatch watch;
  const std::clock_t before = std::clock();
  appOwner().after(2s, [] { service<Runtime>().exit(); });
  loop.run();
  // std::clock adds up the processor time of the whole process: 40 ms of it over 2000 ms gives a
  // share of 0.02.
  const double busyMilliseconds = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
  report("idle_draw_calls", DrawCalls::take().count);
  report("idle_cpu_share", busyMilliseconds / watch.milliseconds());
}

}  // namespace purr::bench
