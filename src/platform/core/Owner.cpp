/*
 * Ties callbacks and adopted objects to one shared flag, `_alive`, which each `Lifetime` copies
 * from its owner. Timers and tweens go to the current context's scheduler with that lifetime, so
 * clearing the flag ends them without a search.
 */
#include "platform/core/Owner.h"

#include "platform/core/Context.h"

namespace purr {

Lifetime::Lifetime(const Owner& owner) : _alive(owner._alive) {}

Owner::~Owner() {
  *_alive = false;
  for (const auto& object : _adopted) object->dispose();
}

void Owner::dispose() {
  if (std::exchange(_disposing, true)) return;
  detach();
  *_alive = false;
  // A hook that fails must not leave the rest alive.
  reportingErrors([this] { onDispose(); });
  // `_alive` is already false, so `keep` turns newcomers away and `_adopted` cannot grow under
  // this loop.
  for (const auto& object : _adopted) object->dispose();
  releaseContent();
}

Task Owner::after(Seconds delay, Callback callback) const {
  return Context::current().scheduler().after(*this, delay, std::move(callback));
}

Task Owner::every(Seconds period, Callback callback) const {
  return Context::current().scheduler().every(*this, period, std::move(callback));
}

Task Owner::eachFrame(std::function<void(Seconds)> callback) const {
  return Context::current().scheduler().eachFrame(*this, std::move(callback));
}

Tween& Owner::tween(Seconds duration, Transition transition) const {
  return Context::current().scheduler().tween(*this, duration, transition);
}

void Owner::keep(Ref<Owner> object) {
  // Too late to adopt: the object ends at once, but stays held because `adopt` still returns a
  // reference to it.
  if (disposed()) {
    object->dispose();
    holdUntilIdle(std::move(object));
    return;
  }
  std::erase_if(_adopted, [](const Ref<Owner>& adopted) { return adopted->disposed(); });
  _adopted.push_back(std::move(object));
}

// The deleter that `make` gives its pointers: disposal happens now, freeing the memory later.
void Owner::retire(Owner* owner) {
  std::unique_ptr<Owner> memory(owner);
  owner->dispose();
  // Held through a wrapper: a new shared pointer to it would revive `shared_from_this`.
  holdUntilIdle(std::make_shared<std::unique_ptr<Owner>>(std::move(memory)));
}

}  // namespace purr
