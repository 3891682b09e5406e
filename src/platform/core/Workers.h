#pragma once

#include <memory>
#include <optional>

#include "platform/core/Lifetime.h"

namespace purr {

/// Runs decoding and disk work off the game's thread, so that no frame waits for it.
class Workers {
 public:
  /// Enough to decode a screen's atlases side by side.
  static constexpr int kUsualThreads = 4;

  /// With no threads the work runs inside `deliver`, in order, which keeps a run repeatable.
  explicit Workers(int threads);
  ~Workers();

  /// Runs `work`, which must touch nothing of the game and throw nothing, then gives its result to
  /// `done` on the game's thread, on a later frame.
  template <class Work, class Done>
  void run(Lifetime owner, Work work, Done done) {
    auto result = std::make_shared<std::optional<decltype(work())>>();
    start(
        std::move(owner), [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, done = std::move(done)]() mutable { done(std::move(**result)); });
  }

  /// Whether all work has been delivered.
  [[nodiscard]] bool idle() const;
  /// Calls back for the work that has finished.
  void deliver();
  /// Drops the work that has not begun, waits for the rest, and calls nothing back.
  void stop();

 private:
  struct Queue;

  void start(Lifetime owner, Callback work, Callback done);

  std::unique_ptr<Queue> _queue;
};

}  // namespace purr
