#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Task.h"
#include "platform/core/Tween.h"

namespace purr {

/// The frame scheduler. Game code reaches it through `Owner::after`, `every`, `eachFrame` and `tween`.
class Scheduler {
 public:
  Task after(Lifetime owner, Seconds delay, Callback callback);
  Task every(Lifetime owner, Seconds period, Callback callback);
  Task eachFrame(Lifetime owner, std::function<void(Seconds)> callback);
  Tween& tween(Lifetime owner, Seconds duration, Transition transition);

  /// Advances everything by `kFrameTime`, oldest first. What is added meanwhile waits for the next step.
  void step();
  /// Drops everything without running it.
  void clear();

  /// The time that has been stepped so far.
  [[nodiscard]] Seconds now() const { return kFrameTime * static_cast<double>(_frame); }
  [[nodiscard]] std::size_t size() const { return _animatables.size(); }

 private:
  Task add(std::shared_ptr<Animatable> animatable);

  std::vector<std::shared_ptr<Animatable>> _animatables;
  std::vector<std::shared_ptr<Animatable>> _finished;
  std::int64_t _frame = 0;
};

}  // namespace purr
