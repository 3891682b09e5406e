/*
 * Runs an app's `Context` behind one global pointer, set by the constructor and cleared last in
 * the destructor, so that whatever is freed there can still reach it. Objects given to
 * `holdUntilIdle` wait in `_held` until the outermost dispatch has unwound or the context is torn
 * down.
 */
#include "platform/core/Context.h"

#include <stdexcept>

#include "platform/core/Log.h"

namespace purr {
namespace {

Context* currentContext = nullptr;

}  // namespace

Context::Context(std::uint64_t seed, int workerThreads) : _random(seed), _workers(workerThreads) {
  // A throw here skips the destructor, so the context already running stays current.
  if (currentContext) throw std::logic_error("Only one app can run at a time");
  currentContext = this;
}

Context::~Context() {
  dispose();
  _adopted.clear();
  // Freeing one thing may touch a singleton and so make it anew; go on until nothing is left.
  while (true) {
    _workers.stop();
    _scheduler.clear();
    releaseHeld();
    if (_states.empty()) break;
    const State newest = std::move(_states.back());
    _states.pop_back();
    // The key is cleared before `newest` is freed at the end of this pass, so a destructor that
    // asks for this singleton gets a new one, not the dying one.
    store(newest.key, nullptr);
  }
  currentContext = nullptr;
}

Context& Context::current() {
  if (!currentContext) throw std::logic_error("No app is running");
  return *currentContext;
}

void Context::step() {
  dispatch([this] {
    _workers.deliver();
    _scheduler.step();
  });
}

std::size_t Context::newKey() {
  static std::size_t next = 0;
  return next++;
}

void Context::store(std::size_t key, void* object) {
  if (key >= _byKey.size()) _byKey.resize(key + 1);
  _byKey[key] = object;
}

void Context::releaseHeld() {
  while (!_held.empty()) {
    const auto object = std::move(_held.back());  // freeing it may add more
    _held.pop_back();
  }
}

void holdUntilIdle(std::shared_ptr<void> object) {
  // With no context, this reference is dropped as the call returns.
  if (currentContext) currentContext->_held.push_back(std::move(object));
}

void reportUncaught(const std::exception& error) {
  trace("Uncaught error: {}", error.what());
  if (currentContext) currentContext->uncaughtError.emit(error.what());
}

void throwMissingService(const std::type_info& type) {
  throw std::logic_error(fmt::format("The app was given no {}", type.name()));
}

}  // namespace purr
