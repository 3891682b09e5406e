/*
 * Each step adds to the elapsed time, turns it into a ratio of the duration, bends that through
 * `ease` and writes the result to every track. The setup methods return the tween for chaining and
 * belong before its first run, when the start values are read once for all runs.
 */
#include "platform/core/Tween.h"

#include <cmath>
#include <utility>

namespace purr {
namespace {

double cubicIn(double ratio) {
  return ratio * ratio * ratio;
}

// Dips below 0 before it rises: a ratio of 0.5 gives about -0.088.
double backIn(double ratio) {
  constexpr double kOvershoot = 1.70158;
  return ratio * ratio * ((kOvershoot + 1) * ratio - kOvershoot);
}

double out(double (*in)(double), double ratio) {
  return 1 - in(1 - ratio);
}

double inOut(double (*in)(double), double ratio) {
  return ratio < 0.5 ? in(2 * ratio) / 2 : 0.5 + out(in, 2 * ratio - 1) / 2;
}

}  // namespace

double ease(Transition transition, double ratio) {
  if (ratio <= 0) return 0;
  if (ratio >= 1) return 1;
  switch (transition) {
    case Transition::Linear:
      return ratio;
    case Transition::EaseOut:
      return out(cubicIn, ratio);
    case Transition::EaseInOut:
      return inOut(cubicIn, ratio);
    case Transition::EaseInBack:
      return backIn(ratio);
    case Transition::EaseOutBack:
      return out(backIn, ratio);
    case Transition::EaseInOutBack:
      return inOut(backIn, ratio);
  }
  return ratio;
}

Tween::Tween(Lifetime owner, Seconds duration, Transition transition)
    : Animatable(std::move(owner)), _duration(duration), _transition(transition) {}

Tween& Tween::to(double& value, double end) {
  return to([&value] { return value; }, [&value](double now) { value = now; }, end);
}

Tween& Tween::to(std::function<double()> get, std::function<void(double)> set, double end) {
  _tracks.push_back({std::move(get), std::move(set), end});
  return *this;
}

// Counts up from below zero, overwriting any time already elapsed.
Tween& Tween::delay(Seconds delay) {
  _elapsed = -delay;
  return *this;
}

Tween& Tween::repeat(int count) {
  _runsLeft = count;
  return *this;
}

Tween& Tween::reverse() {
  _reverses = true;
  return *this;
}

Tween& Tween::onUpdate(Callback callback) {
  _onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(Callback callback) {
  _onComplete = std::move(callback);
  return *this;
}

void Tween::advanceTime(Seconds time) {
  _elapsed += time;
  if (hasReached(0s, _elapsed)) return;
  if (!std::exchange(_started, true)) {
    for (auto& track : _tracks) track.start = track.get();
  }

  const bool runOver = hasReached(_elapsed, _duration);
  // A duration of zero is over on the first running step, so it never reaches the division.
  const double ratio = runOver ? 1 : _elapsed / _duration;
  const double progress = ease(_transition, _backwards ? 1 - ratio : ratio);
  for (const auto& track : _tracks) {
    track.set(progress == 1 ? track.end : std::lerp(track.start, track.end, progress));
  }
  // A setter may have cancelled the tween or ended its owner, and so may `_onUpdate`, hence a
  // check after each.
  if (_onUpdate && pending()) _onUpdate();
  if (!runOver || !pending()) return;

  // `kForever` is 0 and is never decremented, so it cannot match here; a count of 3 goes to 2,
  // then 1, and ends.
  if (_runsLeft == 1) {
    end();
    if (_onComplete) _onComplete();
    return;
  }
  if (_runsLeft != kForever) --_runsLeft;
  // The excess counts towards the next run, which keeps repeats in time.
  _elapsed -= _duration;
  _backwards = _reverses && !_backwards;
}

}  // namespace purr
