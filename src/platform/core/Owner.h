#pragma once

#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Task.h"
#include "platform/core/Tween.h"

namespace purr {

/// Keeps an object made by `make` alive. Dropping the last one disposes the object.
template <class T>
using Ref = std::shared_ptr<T>;

/// Builds an owner, then runs its `onCreate`. Its memory outlasts the dispatch that drops it.
template <class T, class... Args>
Ref<T> make(Args&&... args);

/// Anything that callbacks belong to. They end when it is disposed or destroyed.
class Owner : public std::enable_shared_from_this<Owner> {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  /// Ends this object, its callbacks and all it owns, at once. A second call does nothing.
  void dispose();
  [[nodiscard]] bool disposed() const { return !*_alive; }

  /// Calls back once, on the first frame at least `delay` from now.
  Task after(Seconds delay, Callback callback) const;
  /// Calls back every `period`, first one period from now.
  Task every(Seconds period, Callback callback) const;
  /// Calls back on every frame with the time since the last.
  Task eachFrame(std::function<void(Seconds)> callback) const;
  /// A new tween, running from the next frame; set it up at once and keep only its `task()`.
  Tween& tween(Seconds duration, Transition transition = Transition::Linear) const;

  /// `callback`, made to do nothing once this object is gone: for handing to another object.
  template <class F>
  [[nodiscard]] auto guard(F callback) const {
    return [lifetime = Lifetime(*this), callback = std::move(callback)](auto&&... args) {
      if (lifetime.alive()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  /// Keeps `object` alive, and disposes it with this one. One that is disposed earlier is let go.
  template <class T>
  T& adopt(Ref<T> object) {
    T& adopted = *object;
    keep(std::move(object));
    return adopted;
  }

  /// Makes an object and adopts it.
  template <class T, class... Args>
  T& own(Args&&... args) {
    return adopt(make<T>(std::forward<Args>(args)...));
  }

 protected:
  /// Runs right after construction, when virtual calls and `refTo(*this)` work.
  virtual void onCreate() {}
  /// Runs once, when the callbacks have ended and what this object owns is still there.
  virtual void onDispose() {}

 private:
  friend class Context;
  friend class Lifetime;
  template <class T, class... Args>
  friend Ref<T> make(Args&&... args);

  /// For the platform's own classes: the first and the last step of a disposal.
  virtual void detach() {}
  virtual void releaseContent() {}

  void keep(Ref<Owner> object);
  static void retire(Owner* owner);

  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::vector<Ref<Owner>> _adopted;
  bool _disposing = false;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  Ref<T> object(new T(std::forward<Args>(args)...), &Owner::retire);
  static_cast<Owner&>(*object).onCreate();
  return object;
}

/// One more `Ref` to an object that was built by `make`.
template <class T>
[[nodiscard]] Ref<T> refTo(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace purr
