#pragma once

#include <functional>
#include <memory>

namespace purr {

class Owner;

using Callback = std::function<void()>;

/// Tells whether an owner still lives. Whatever stores a callback stores one of these beside it.
class Lifetime {
 public:
  /// A lifetime that is already over.
  Lifetime() = default;
  /// Implicit, so that a caller just names the owner: `signal.connect(*this, ...)`.
  Lifetime(const Owner& owner);

  [[nodiscard]] bool alive() const { return _alive && *_alive; }

 private:
  std::shared_ptr<const bool> _alive;
};

/// A pointer to an owner that turns null when that owner is disposed.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& target) : _target(&target), _lifetime(target) {}

  [[nodiscard]] T* get() const { return _lifetime.alive() ? _target : nullptr; }
  explicit operator bool() const { return _lifetime.alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

}  // namespace purr
