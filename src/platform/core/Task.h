#pragma once

#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/core/Time.h"

namespace purr {

/// Something that the scheduler advances on every frame until it ends or its owner does.
class Animatable : public std::enable_shared_from_this<Animatable> {
 public:
  explicit Animatable(Lifetime owner) : _owner(std::move(owner)) {}
  virtual ~Animatable() = default;

  [[nodiscard]] bool pending() const { return !_ended && _owner.alive(); }

 protected:
  virtual void advanceTime(Seconds time) = 0;
  void end() { _ended = true; }

 private:
  friend class Scheduler;
  friend class Task;

  Lifetime _owner;
  bool _ended = false;
  bool _paused = false;
};

/// The id of a delayed call, timer or tween. All its operations are harmless once that is over.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Animatable> animatable) : _animatable(std::move(animatable)) {}

  /// Whether it has yet to end; a paused task has.
  [[nodiscard]] bool pending() const {
    const auto animatable = _animatable.lock();
    return animatable && animatable->pending();
  }

  /// Takes it off the scheduler; none of its callbacks runs again.
  void cancel() const {
    if (const auto animatable = _animatable.lock()) animatable->end();
  }

  /// Freezes it, or lets it go on from where it stopped.
  void setPaused(bool paused) const {
    if (const auto animatable = _animatable.lock()) animatable->_paused = paused;
  }

 private:
  std::weak_ptr<Animatable> _animatable;
};

}  // namespace purr
