#pragma once

#include <span>

#include "platform/runtime/App.h"
#include "support/app/FakeDesktop.h"
#include "support/app/FakeTransport.h"
#include "support/app/StageSearch.h"
#include "support/app/TempDirectory.h"

namespace purr {
class Window;
}

namespace purr::test {

class RecordingSoundDevice;

struct TestAppOptions {
  int width = 1280;
  int height = 720;
  std::uint64_t seed = 1;
  /// A full-screen size that is left out is the stage's.
  RuntimeInfo runtime;
  /// Must outlive the app. Without one, requests go to `TestApp::web()`.
  Transport* transport = nullptr;
  /// Holds the data and cache directories. Hand an earlier app's `home()` in to restart it.
  std::shared_ptr<TempDirectory> home;

  // For a benchmark, which wants the real thing. All must outlive the app.
  /// In place of the shared window.
  Window* window = nullptr;
  /// In place of `TestApp::sounds()`.
  SoundDevice* sound = nullptr;
  int workerThreads = 0;
  /// Runs each frame, in place of a bare `App::step`.
  Callback frame;
};

/// An app that runs offscreen on virtual time, and draws only when asked for pixels. One exists at a time.
/// Input takes the player's way in. An uncaught error fails the test unless it is taken with `takeErrors`.
class TestApp : public StageSearch {
 public:
  explicit TestApp(TestAppOptions options = {});
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;
  ~TestApp();

  /// For `provide`, `dispatch`, `touch`, `hover` and `setActive`.
  [[nodiscard]] App& app() { return *_app; }

  /// The offscreen window whose GL context all apps of this process share.
  [[nodiscard]] static Window& window();

  void step(int frames = 1);
  void run(Seconds time);
  /// Steps until `done` holds. False when it still does not after `limit`.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done, Seconds limit = 10s);
  [[nodiscard]] static Seconds now();

  /// Presses, steps a frame and releases.
  void tap(Point point);
  /// Taps the middle of `target`, or another spot of it where that is covered, once a press there would act
  /// (up to `kPatience`): it may still be moving into place, or have just been uncovered. Throws when all of
  /// it is covered, or it is still moving, and no touch got to it meanwhile.
  void tap(const DisplayObject& target);
  static constexpr Seconds kPatience = 3s;
  void tapNamed(std::string_view name) { tap(named(name)); }
  void tapText(std::string_view text) { tap(withText(text)); }
  /// Taps, and presses again as the second press of a double-click does, `kDoubleTapGap` later.
  void doubleTap(Point point);
  void doubleTap(const DisplayObject& target) { doubleTap(reach(target)); }
  static constexpr Seconds kDoubleTapGap = 0.15s;
  /// Whether a touch can get to `target`, or to the button that it is a part of.
  [[nodiscard]] static bool canTap(const DisplayObject& target);
  /// A spot where a touch gets there now, whether or not a press would act. Throws when there is none.
  [[nodiscard]] static Point reach(const DisplayObject& target);

  /// Presses, moves evenly for `duration`, and releases without slowing down.
  void drag(Point from, Point to, Seconds duration = 0.25s);
  /// Presses at the first point, moves to one more on each frame, and releases at the last.
  void stroke(std::span<const Point> path);
  /// One stroke to and fro over all of `area`, in rows `spacing` apart, one to a frame.
  void rub(const Rect& area, double spacing = 12);
  /// Upwards when positive.
  void wheel(Point point, double notches) { _app->wheel(point, notches); }
  void type(std::string_view text) { _app->type(text); }
  void press(Key key) { press({.key = key}); }
  void press(KeyPress key) { _app->press(key); }
  void activate() { _app->setActive(true); }
  void deactivate() { _app->setActive(false); }

  /// Draws both stages. Keep the picture to probe several pixels.
  [[nodiscard]] Bitmap capture();
  [[nodiscard]] Color colorAt(Point point);
  void savePng(const std::string& path) { capture().savePng(path); }

  [[nodiscard]] RecordingSoundDevice& sounds();
  [[nodiscard]] FakeTransport& web() { return _web; }
  [[nodiscard]] const std::vector<std::string>& openedUrls() const { return _desktop.openedUrls; }
  [[nodiscard]] std::string& clipboard() { return _desktop.clipboard; }
  [[nodiscard]] bool exited() const { return _app->runtime().exiting(); }
  [[nodiscard]] int exitStatus() const { return _app->runtime().exitStatus(); }
  [[nodiscard]] const std::shared_ptr<TempDirectory>& home() const { return _home; }

  /// The debug log, which is printed when the test has failed.
  [[nodiscard]] const std::vector<std::string>& log() const { return _log; }
  [[nodiscard]] bool logged(std::string_view part) const;
  /// The uncaught errors so far, which then no longer fail the test.
  [[nodiscard]] std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }

 private:
  struct Devices;

  std::shared_ptr<TempDirectory> _home;
  Callback _frame;
  FakeDesktop _desktop;
  FakeTransport _web;
  std::unique_ptr<Devices> _devices;
  std::vector<std::string> _log;
  std::vector<std::string> _errors;
  std::unique_ptr<App> _app;
};

}  // namespace purr::test
