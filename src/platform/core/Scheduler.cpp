/*
 * Keeps timers, frame callbacks and tweens in one list, in the order they were added, and advances
 * them by a fixed frame time. Each step first runs the pending ones, then sweeps out those that
 * have ended or lost their owner. Callbacks may schedule more work at either stage, which shapes
 * both loops.
 */
#include "platform/core/Scheduler.h"

#include <utility>

#include "platform/core/Context.h"

namespace purr {
namespace {

class Timer final : public Animatable {
 public:
  Timer(Lifetime owner, Seconds period, bool repeats, Callback callback)
      : Animatable(std::move(owner)), _callback(std::move(callback)), _period(period), _repeats(repeats) {}

 private:
  void advanceTime(Seconds time) override {
    _elapsed += time;
    if (!hasReached(_elapsed, _period)) return;
    // Carries the excess over, so a repeating timer does not drift: a period of 0.025 s fires on
    // frames 2, 3, 5 and 6. It fires at most once per step, however short the period.
    _elapsed -= _period;
    // Ended before the call, so the task is no longer pending inside its own callback.
    if (!_repeats) end();
    _callback();
  }

  Callback _callback;
  Seconds _period;
  Seconds _elapsed{0};
  bool _repeats;
};

class FrameCallback final : public Animatable {
 public:
  FrameCallback(Lifetime owner, std::function<void(Seconds)> callback)
      : Animatable(std::move(owner)), _callback(std::move(callback)) {}

 private:
  void advanceTime(Seconds time) override { _callback(time); }

  std::function<void(Seconds)> _callback;
};

}  // namespace

Task Scheduler::after(Lifetime owner, Seconds delay, Callback callback) {
  return add(std::make_shared<Timer>(std::move(owner), delay, false, std::move(callback)));
}

Task Scheduler::every(Lifetime owner, Seconds period, Callback callback) {
  return add(std::make_shared<Timer>(std::move(owner), period, true, std::move(callback)));
}

Task Scheduler::eachFrame(Lifetime owner, std::function<void(Seconds)> callback) {
  return add(std::make_shared<FrameCallback>(std::move(owner), std::move(callback)));
}

Tween& Scheduler::tween(Lifetime owner, Seconds duration, Transition transition) {
  const auto tween = std::make_shared<Tween>(std::move(owner), duration, transition);
  add(tween);
  return *tween;
}

Task Scheduler::add(std::shared_ptr<Animatable> animatable) {
  return Task(_animatables.emplace_back(std::move(animatable)));
}

void Scheduler::step() {
  ++_frame;
  // The count is taken up front so that additions wait, and an index is used because they may
  // reallocate the vector.
  for (std::size_t i = 0, count = _animatables.size(); i < count; ++i) {
    Animatable& animatable = *_animatables[i];
    if (!animatable.pending() || animatable._paused) continue;
    reportingErrors([&animatable] { animatable.advanceTime(kFrameTime); });
  }

  // Dropping a callback may dispose what it captured, and that may schedule: so not while erasing.
  _finished.reserve(_animatables.capacity());
  // Moving an entry out leaves a null, which the erase below removes while the rest keep their
  // order.
  for (auto& animatable : _animatables) {
    if (!animatable->pending()) _finished.push_back(std::move(animatable));
  }
  std::erase(_animatables, nullptr);
  _finished.clear();
}

// Destroying a callback may schedule again, so the list is swapped out before it is emptied, until
// nothing new turns up.
void Scheduler::clear() {
  while (!_animatables.empty()) std::exchange(_animatables, {}).clear();
}

}  // namespace purr
