#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Random.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Signal.h"
#include "platform/core/Workers.h"

namespace purr {

/// All that lasts for one run of an app: time, chance, the services handed in, and every singleton.
/// One exists at a time. It is also the owner of last resort.
class Context final : public Owner {
 public:
  explicit Context(std::uint64_t seed = 1, int workerThreads = 0);
  ~Context() override;

  [[nodiscard]] static Context& current();

  [[nodiscard]] Scheduler& scheduler() { return _scheduler; }
  [[nodiscard]] Random& random() { return _random; }
  [[nodiscard]] Workers& workers() { return _workers; }

  /// Hands one event to the game: reports what it throws, then frees what it dropped.
  template <class F>
  void dispatch(F&& event);
  /// One frame of time: finished background work calls back, then the scheduler steps.
  void step();

  /// Makes `service`, which must outlive this context, what `purr::service<T>()` gives.
  template <class T>
  void provide(std::type_identity_t<T>& service) {
    store(keyOf<T>(), &service);
  }

  template <class T>
  [[nodiscard]] T* find() const {
    const std::size_t key = keyOf<T>();
    return key < _byKey.size() ? static_cast<T*>(_byKey[key]) : nullptr;
  }

  /// This run's one `T`, made on first use. One that is an `Owner` is disposed before any is destroyed.
  template <class T>
  [[nodiscard]] T& state() {
    T* found = find<T>();
    return found ? *found : emplace<T>();
  }

  /// Makes this run's one `T` from arguments.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    std::shared_ptr<T> made;
    if constexpr (std::is_base_of_v<Owner, T>) {
      made = make<T>(std::forward<Args>(args)...);
      adopt(made);
    } else {
      made = std::make_shared<T>(std::forward<Args>(args)...);
    }
    store(keyOf<T>(), made.get());
    _states.push_back({keyOf<T>(), made});
    return *made;
  }

  /// The text of each error that reached the main loop. It has been logged; the app goes on.
  Signal<std::string_view> uncaughtError;

 private:
  friend void holdUntilIdle(std::shared_ptr<void> object);

  struct State {
    std::size_t key;
    std::shared_ptr<void> object;
  };

  template <class T>
  static std::size_t keyOf() {
    static const std::size_t key = newKey();
    return key;
  }
  static std::size_t newKey();
  void store(std::size_t key, void* object);
  void releaseHeld();

  Scheduler _scheduler;
  Random _random;
  Workers _workers;
  std::vector<void*> _byKey;
  std::vector<State> _states;
  std::vector<std::shared_ptr<void>> _held;
  int _dispatches = 0;
};

/// Keeps `object` until the running dispatch has unwound.
void holdUntilIdle(std::shared_ptr<void> object);

/// Logs an error that nobody caught and announces it as `Context::uncaughtError`.
void reportUncaught(const std::exception& error);

/// Runs `work`; an error in it is reported and goes no further.
template <class F>
void reportingErrors(F&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    reportUncaught(error);
  }
}

template <class F>
void Context::dispatch(F&& event) {
  ++_dispatches;
  reportingErrors(event);
  if (_dispatches == 1) releaseHeld();
  --_dispatches;
}

/// The running app's one `T`: what an `inst()` returns, or a static class's fields.
template <class T>
[[nodiscard]] T& appState() {
  return Context::current().state<T>();
}

/// The `T` that was handed to the running app, or null.
template <class T>
[[nodiscard]] T* findService() {
  return Context::current().find<T>();
}

[[noreturn]] void throwMissingService(const std::type_info& type);

/// The `T` that was handed to the running app.
template <class T>
[[nodiscard]] T& service() {
  if (T* found = findService<T>()) return *found;
  throwMissingService(typeid(T));
}

/// The owner of callbacks that last as long as the app.
[[nodiscard]] inline Owner& appOwner() {
  return Context::current();
}

/// The running app's random source.
[[nodiscard]] inline Random& chance() {
  return Context::current().random();
}

}  // namespace purr
