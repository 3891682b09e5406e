#include "server/ConnectionClock.h"

#include <sys/socket.h>

#include <vector>

namespace purr::server {
namespace {

/// How late past its deadline a connection may end.
constexpr std::chrono::milliseconds kSweepEvery{250};

ConnectionClock::Clock::time_point after(ConnectionClock::Clock::duration limit) {
  const auto now = ConnectionClock::Clock::now();
  return limit >= ConnectionClock::Clock::time_point::max() - now ? ConnectionClock::Clock::time_point::max()
                                                                  : now + limit;
}

}  // namespace

ConnectionClock::ConnectionClock() : _sweeper([this] { sweep(); }) {}

ConnectionClock::~ConnectionClock() {
  {
    const std::scoped_lock lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _sweeper.join();
}

ConnectionClock::Handle ConnectionClock::watch(int socket, Clock::duration limit) {
  const std::scoped_lock lock(_mutex);
  const Handle entry = _entries.insert(_entries.end(), Entry{socket, Clock::time_point::max()});
  schedule(entry, limit);
  return entry;
}

void ConnectionClock::renew(Handle entry, Clock::duration limit) {
  const std::scoped_lock lock(_mutex);
  schedule(entry, limit);
}

void ConnectionClock::schedule(Handle entry, Clock::duration limit) {
  _due.erase({entry->deadline, &*entry});
  entry->deadline = after(limit);
  if (entry->deadline != Clock::time_point::max()) _due.emplace(entry->deadline, &*entry);
}

void ConnectionClock::forget(Handle entry) {
  std::unique_lock lock(_mutex);
  _shut.wait(lock, [&entry] { return !entry->shutting; });
  _due.erase({entry->deadline, &*entry});
  _entries.erase(entry);
}

void ConnectionClock::sweep() {
  std::vector<Entry*> late;
  std::unique_lock lock(_mutex);
  while (!_wake.wait_for(lock, kSweepEvery, [this] { return _stopping; })) {
    const auto now = Clock::now();
    while (!_due.empty() && _due.begin()->first <= now) {
      Entry& entry = *_due.begin()->second;
      _due.erase(_due.begin());
      entry.deadline = Clock::time_point::max();
      entry.shutting = true;
      late.push_back(&entry);
    }
    if (late.empty()) continue;
    // Shut, not closed, and outside the lock, which every connection needs: the engine still owns the
    // descriptor, sees the connection end, and closes it, but only once it has forgotten the entry, which
    // waits for this.
    lock.unlock();
    for (const Entry* entry : late) ::shutdown(entry->socket, SHUT_RDWR);
    lock.lock();
    for (Entry* entry : late) entry->shutting = false;
    late.clear();
    _shut.notify_all();
  }
}

}  // namespace purr::server
