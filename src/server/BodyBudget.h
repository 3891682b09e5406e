#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <utility>

namespace purr::server {

/// The bytes of call bodies that all connections together may hold while they arrive. A body lives outside
/// its connection's own memory, so without one shared bound thousands of slow bodies would grow the server
/// as far as the connection limit lets them.
class BodyBudget {
 public:
  /// What one share holds, which it gives back when it goes.
  class Share {
   public:
    Share() = default;
    Share(BodyBudget& budget, std::size_t bytes) : _budget(&budget), _bytes(bytes) {}
    Share(Share&& other) noexcept
        : _budget(std::exchange(other._budget, nullptr)), _bytes(std::exchange(other._bytes, 0)) {}
    Share& operator=(Share&& other) noexcept {
      std::swap(_budget, other._budget);
      std::swap(_bytes, other._bytes);
      return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() {
      if (_budget != nullptr) _budget->_held -= _bytes;
    }

   private:
    BodyBudget* _budget = nullptr;
    std::size_t _bytes = 0;
  };

  explicit BodyBudget(std::size_t limit) : _limit(limit) {}

  /// A share of `bytes`, or nothing when that would pass the limit.
  [[nodiscard]] std::optional<Share> take(std::size_t bytes) {
    if (_held.fetch_add(bytes) + bytes > _limit) {
      _held -= bytes;
      return std::nullopt;
    }
    return Share(*this, bytes);
  }

  [[nodiscard]] std::size_t held() const { return _held; }

 private:
  const std::size_t _limit;
  std::atomic<std::size_t> _held = 0;
};

}  // namespace purr::server
