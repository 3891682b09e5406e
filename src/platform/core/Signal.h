#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"

namespace purr {

namespace detail {

struct Subscription {
  Lifetime owner;
  bool once = false;
};

}  // namespace detail

/// One listener's place in a signal. Dropping it does not disconnect: the owner's end does.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::Subscription> subscription)
      : _subscription(std::move(subscription)) {}

  [[nodiscard]] bool connected() const {
    const auto subscription = _subscription.lock();
    return subscription && subscription->owner.alive();
  }

  void disconnect() const {
    if (const auto subscription = _subscription.lock()) subscription->owner = {};
  }

 private:
  std::weak_ptr<detail::Subscription> _subscription;
};

/// An event. Listeners run at once, in the order in which they were added. One added during a dispatch
/// waits for the next; the rest still run when one of them destroys the sender, but not when it throws.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Connection connect(Lifetime owner, Listener listener) {
    return add({std::move(owner), false}, std::move(listener));
  }

  /// Listens to the next event only.
  Connection once(Lifetime owner, Listener listener) {
    return add({std::move(owner), true}, std::move(listener));
  }

  /// Whether anything still listens.
  [[nodiscard]] bool connected() const {
    return _list &&
           std::ranges::any_of(_list->slots, [](const auto& slot) { return slot && slot->owner.alive(); });
  }

  void disconnectAll() {
    if (!_list) return;
    for (const auto& slot : _list->slots) slot->owner = {};
  }

  void emit(Args... args) const {
    if (!_list) return;
    const Dispatch dispatch(_list);
    for (std::size_t i = 0, count = dispatch.list->slots.size(); i < count; ++i) {
      Slot& slot = *dispatch.list->slots[i];
      if (!slot.owner.alive()) continue;
      if (slot.once) slot.owner = {};
      slot.listener(args...);
    }
  }

 private:
  struct Slot : detail::Subscription {
    Listener listener;
  };

  struct List {
    std::vector<std::shared_ptr<Slot>> slots;
    int dispatches = 0;
  };

  /// Keeps the list alive and its slots in place.
  struct Dispatch {
    explicit Dispatch(std::shared_ptr<List> dispatched) : list(std::move(dispatched)) { ++list->dispatches; }
    ~Dispatch() { --list->dispatches; }

    std::shared_ptr<List> list;
  };

  Connection add(detail::Subscription subscription, Listener listener) {
    if (!_list) _list = std::make_shared<List>();
    std::vector<std::shared_ptr<Slot>> ended;  // freed last: their captures may call back into this
    if (_list->dispatches == 0) {
      for (auto& slot : _list->slots) {
        if (!slot->owner.alive()) ended.push_back(std::move(slot));
      }
      std::erase(_list->slots, nullptr);
    }
    return Connection(_list->slots.emplace_back(
        std::make_shared<Slot>(Slot{std::move(subscription), std::move(listener)})));
  }

  std::shared_ptr<List> _list;
};

}  // namespace purr
