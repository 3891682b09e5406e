#pragma once

#include "platform/core/Lifetime.h"

namespace purr::game {

/// A callback to keep for later: it does nothing once `owner` has gone, or when `callback` is empty.
template <class... Args>
[[nodiscard]] std::function<void(Args...)> guarded(Lifetime owner, std::function<void(Args...)> callback) {
  return [owner = std::move(owner), callback = std::move(callback)](Args... args) {
    if (callback && owner.alive()) callback(args...);
  };
}

}  // namespace purr::game
