#pragma once

#include <vector>

#include "platform/core/Task.h"

namespace purr {

enum class Transition { Linear, EaseOut, EaseInOut, EaseInBack, EaseOutBack, EaseInOutBack };

/// How far along its way a value is when `ratio` (0 to 1) of the time has passed.
[[nodiscard]] double ease(Transition transition, double ratio);

/// Moves numbers to their end values. It reads where they start at its first step after the delay.
class Tween final : public Animatable {
 public:
  static constexpr int kForever = 0;

  Tween(Lifetime owner, Seconds duration, Transition transition);

  /// Moves a number that the tween's owner keeps alive.
  Tween& to(double& value, double end);
  Tween& to(std::function<double()> get, std::function<void(double)> set, double end);
  Tween& delay(Seconds delay);
  /// Runs `count` times in all, or `kForever`.
  Tween& repeat(int count);
  /// Runs every second repeat backwards.
  Tween& reverse();
  Tween& onUpdate(Callback callback);
  Tween& onComplete(Callback callback);

  [[nodiscard]] Task task() { return Task(weak_from_this()); }
  /// Whether it repeats for ever, as an idle sway does, rather than bringing its numbers somewhere.
  [[nodiscard]] bool endless() const { return _runsLeft == kForever; }

 private:
  struct Track {
    std::function<double()> get;
    std::function<void(double)> set;
    double end = 0;
    double start = 0;
  };

  void advanceTime(Seconds time) override;

  std::vector<Track> _tracks;
  Callback _onUpdate;
  Callback _onComplete;
  Seconds _duration;
  Seconds _elapsed{0};  // negative during the delay
  Transition _transition;
  int _runsLeft = 1;
  bool _reverses = false;
  bool _backwards = false;
  bool _started = false;
};

}  // namespace purr
