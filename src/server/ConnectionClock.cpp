#include "server/ConnectionClock.h"

#include <sys/socket.h>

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
  return _entries.insert(_entries.end(), Entry{socket, after(limit)});
}

void ConnectionClock::renew(Handle entry, Clock::duration limit) {
  const std::scoped_lock lock(_mutex);
  entry->deadline = after(limit);
}

void ConnectionClock::forget(Handle entry) {
  const std::scoped_lock lock(_mutex);
  _entries.erase(entry);
}

void ConnectionClock::sweep() {
  std::unique_lock lock(_mutex);
  while (!_wake.wait_for(lock, kSweepEvery, [this] { return _stopping; })) {
    const auto now = Clock::now();
    for (Entry& entry : _entries) {
      if (entry.deadline > now) continue;
      // Shut, not closed: the engine still owns the descriptor, sees the connection end, and closes it. It
      // forgets the entry under this lock before it closes, so the number cannot have been reused.
      ::shutdown(entry.socket, SHUT_RDWR);
      entry.deadline = Clock::time_point::max();
    }
  }
}

}  // namespace purr::server
