/*
 * Drives a whole App one frame at a time, with fakes for desktop and network, and a recorded sound
 * device unless the options bring their own. Gestures become touches on the app with frames
 * stepped between them, and every frame goes through `_frame`. Aiming at a display object first
 * asks the Screen what a touch would hit, so covered targets are noticed. Log lines and uncaught
 * errors gather in `_log` and `_errors` while the app runs, and the destructor turns the errors
 * left over into test failures.
 */
#include "support/app/TestApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/native/DesignedFile.h"
#include "platform/runtime/Window.h"
#include "platform/storage/Directories.h"
#include "platform/storage/FileCredentialStore.h"
#include "support/app/RecordingSoundDevice.h"

namespace purr::test {
namespace {

// All gestures share this one finger, so each has to end before the next begins.
constexpr int kTouchId = 0;

// Rounds to the nearest frame, so a time below half a frame gives none.
int framesIn(Seconds time) {
  return toInt(std::round(time / kFrameTime));
}

// An object counts as within itself; a null object, as when nothing was hit, is within nothing.
bool isWithin(const DisplayObject* object, const DisplayObject* ancestor) {
  while (object && object != ancestor) object = object->parent();
  return object != nullptr;
}

// Two hits count: the target or something inside it, or a Pressable that contains the target. A
// label within a button is thus reached although the button takes the touch.
bool reaches(Point point, const DisplayObject& target) {
  const DisplayObject* hit = service<Screen>().hitTest(point);
  return isWithin(hit, &target) || (dynamic_cast<const Pressable*>(hit) && isWithin(&target, hit));
}

// Probes a grid of 25 spots, the middle first, then along that row before trying others. For a box
// of 100 by 40 at the origin it starts with (50, 20), (30, 20) and (70, 20). With `fPressable`,
// spots that the Screen would ignore for a press are passed over too.
std::optional<Point> freeSpotOf(const DisplayObject& target, bool fPressable = false) {
  constexpr std::array kShares = {0.5, 0.3, 0.7, 0.1, 0.9};
  const Rect box = target.stageBounds();
  for (const double down : kShares) {
    for (const double across : kShares) {
      const Point spot{box.x + box.width * across, box.y + box.height * down};
      if (reaches(spot, target) && !(fPressable && service<Screen>().ignores(spot, false))) return spot;
    }
  }
  return std::nullopt;
}

}  // namespace

struct TestApp::Devices {
  explicit Devices(const std::filesystem::path& home)
      : directories{home / "data", home / "cache"}, credentials(directories.data) {}

  // Stays ahead of `credentials`, whose initializer reads `directories.data`: members are
  // initialized in the order of declaration.
  Directories directories;
  FileCredentialStore credentials;
  RecordingSoundDevice sound;
};

// The default frame callback captures `this` and looks at `_app` only when it runs, so it can be
// made before the app exists.
TestApp::TestApp(TestAppOptions options)
    : _home(options.home ? options.home : std::make_shared<TempDirectory>()),
      _frame(options.frame ? options.frame : Callback([this] { _app->step(); })),
      _devices(std::make_unique<Devices>(_home->path())) {
  if (!options.window) std::ignore = window();
  if (options.runtime.fullScreenSize == Point{}) {
    options.runtime.fullScreenSize = {static_cast<double>(options.width),
                                      static_cast<double>(options.height)};
  }
  _app = std::make_unique<App>(
      App::Setup{options.width, options.height, options.runtime, options.seed, options.workerThreads},
      _desktop, options.transport ? *options.transport : _web,
      options.sound ? *options.sound : _devices->sound);
  _app->provide<Directories>(_devices->directories);
  _app->provide<CredentialStore>(_devices->credentials);
  // The sink writes into `_log` through `this`, so the destructor has to take it out again before
  // the members go.
  setLogSink([this](std::string_view line) { _log.emplace_back(line); });
  Context::current().uncaughtError.connect(appOwner(),
                                           [this](std::string_view error) { _errors.emplace_back(error); });
}

TestApp::~TestApp() {
  // Once the app is ending it can announce no error, but it still logs one.
  const std::size_t linesBefore = _log.size();
  // The sink is still in place here, so lines from the teardown reach `_log`. Only those are
  // searched: with 40 lines before and 43 after, the last three. Earlier errors came through the
  // signal and would otherwise count twice, or return after `takeErrors`.
  _app.reset();
  setLogSink({});
  std::copy_if(_log.begin() + linesBefore, _log.end(), std::back_inserter(_errors),
               [](const std::string& line) { return line.starts_with("Uncaught error"); });

  for (const std::string& error : _errors) ADD_FAILURE() << "Uncaught error: " << error;
  // An exception on its way out of the test is not yet a recorded failure, hence the second
  // condition. Each printed line is cut at 300 characters.
  if ((testing::Test::HasFailure() || std::uncaught_exceptions() > 0) && !_log.empty()) {
    fmt::print("The app's log:\n  {:.300}\n", fmt::join(_log, "\n  "));
  }
}

Window& TestApp::window() {
  // Never closed: the driver's own clean-up at exit may run before that of a static object.
  static auto* const window = new Window("Test", 640, 360, Window::Mode::Offscreen);
  return *window;
}

void TestApp::step(int frames) {
  for (int i = 0; i < frames; ++i) _frame();
}

void TestApp::run(Seconds time) {
  step(framesIn(time));
}

// Checks before each step and once more after the last. With a limit of two frames that makes
// three checks and two steps; a condition that already holds costs no frame.
bool TestApp::runUntil(const std::function<bool()>& done, Seconds limit) {
  for (int left = framesIn(limit); !done(); --left) {
    if (left <= 0) return false;
    step();
  }
  return true;
}

Seconds TestApp::now() {
  return Context::current().scheduler().now();
}

void TestApp::tap(Point point) {
  stroke(std::array{point});
}

void TestApp::doubleTap(Point point) {
  tap(point);
  run(kDoubleTapGap);
  _app->touch(kTouchId, TouchPhase::Began, point, /*repeats=*/true);
  step();
  _app->touch(kTouchId, TouchPhase::Ended, point);
}

// Frames run during the wait, so the target may be destroyed; the weak reference notices that and
// ends the wait. `ready` is a spot where a press would act now, `seen` the latest one that a touch
// could get to, kept as the fallback.
void TestApp::tap(const DisplayObject& target) {
  // A player waits for it to come to rest, and for a press not to be taken for the end of the last one.
  const Weak<const DisplayObject> waited(target);
  std::optional<Point> ready;
  std::optional<Point> seen = freeSpotOf(target);
  std::ignore = runUntil(
      [&] {
        if (!waited) return true;
        if (const auto spot = freeSpotOf(*waited)) seen = spot;
        ready = freeSpotOf(*waited, /*fPressable=*/true);
        return ready.has_value();
      },
      kPatience);
  if (ready) return tap(*ready);
  // What came over it or took it away meanwhile takes the press, as it would take a player's.
  if (seen) return tap(*seen);
  if (!waited) throw std::runtime_error("Cannot tap what has gone");
  // No spot was ever found, so this call serves for the exception of `reach`, which tells what
  // lies over the middle.
  tap(reach(*waited));
}

bool TestApp::canTap(const DisplayObject& target) {
  return freeSpotOf(target).has_value();
}

Point TestApp::reach(const DisplayObject& target) {
  if (const auto spot = freeSpotOf(target)) return *spot;
  const Point middle = target.stageBounds().center();
  throw std::runtime_error(fmt::format("Cannot tap {}: a touch at its middle, {:.0f}, {:.0f}, hits {}",
                                       describe(&target), middle.x, middle.y,
                                       describe(service<Screen>().hitTest(middle))));
}

// At least one move, so that even a zero duration arrives at `to`. Four moves from x = 0 to 100
// give five points: 0, 25, 50, 75 and 100.
void TestApp::drag(Point from, Point to, Seconds duration) {
  const int moves = std::max(1, framesIn(duration));
  std::vector<Point> path;
  for (int i = 0; i <= moves; ++i) path.push_back(from + (to - from) * i / moves);
  stroke(path);
}

// The path must hold at least one point; a single one makes a plain tap. No frame is stepped after
// the release.
void TestApp::stroke(std::span<const Point> path) {
  _app->touch(kTouchId, TouchPhase::Began, path.front());
  step();
  for (const Point point : path.subspan(1)) {
    _app->touch(kTouchId, TouchPhase::Moved, point);
    step();
  }
  _app->touch(kTouchId, TouchPhase::Ended, path.back());
}

// Divides the area into cells no larger than `spacing` and visits their centres. An area of 100 by
// 30 with spacing 12 gives 9 columns and 3 rows, at 5, 15 and 25 down. Odd rows run backwards, so
// that the finger does not jump across between rows.
void TestApp::rub(const Rect& area, double spacing) {
  const int rows = toInt(std::ceil(area.height / spacing));
  const int columns = toInt(std::ceil(area.width / spacing));
  // Starting in the middle gives the touch to what was meant, whatever overlaps its edges.
  Point point = area.center();
  _app->touch(kTouchId, TouchPhase::Began, point);
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < columns; ++i) {
      const int column = row % 2 == 0 ? i : columns - 1 - i;
      point = {area.x + area.width * (column + 0.5) / columns, area.y + area.height * (row + 0.5) / rows};
      _app->touch(kTouchId, TouchPhase::Moved, point);
    }
    step();
  }
  _app->touch(kTouchId, TouchPhase::Ended, point);
}

Bitmap TestApp::capture() {
  if (find<DesignedFile>()) {
    // A designed file orders its picture when it is first drawn.
    std::ignore = _app->screen().capture();
    _app->dispatch([] { Context::current().workers().deliver(); });
  }
  return _app->screen().capture();
}

Color TestApp::colorAt(Point point) {
  return capture().pixelAt(toInt(point.x), toInt(point.y)).color;
}

RecordingSoundDevice& TestApp::sounds() {
  return _devices->sound;
}

bool TestApp::logged(std::string_view part) const {
  return std::any_of(_log.begin(), _log.end(),
                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace purr::test
