#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace purr::server {

/// Ends each open connection that outlives its deadline, however steadily it trickles: the HTTP engine's
/// own timeout counts only silence.
class ConnectionClock {
 public:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    int socket;
    Clock::time_point deadline;
    /// Being shut outside the lock, so that it cannot be forgotten, and its socket closed, meanwhile.
    bool shutting = false;
  };
  using Handle = std::list<Entry>::iterator;

  ConnectionClock();
  ConnectionClock(const ConnectionClock&) = delete;
  ConnectionClock& operator=(const ConnectionClock&) = delete;
  ~ConnectionClock();

  /// The socket must stay open until `forget`.
  [[nodiscard]] Handle watch(int socket, Clock::duration limit);
  /// A new limit from now on; `Clock::duration::max()` for none.
  void renew(Handle entry, Clock::duration limit);
  void forget(Handle entry);

 private:
  void sweep();
  void schedule(Handle entry, Clock::duration limit);

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _shut;
  std::list<Entry> _entries;
  /// The entries with a deadline, soonest first, so that a sweep looks at those that are due and no other.
  std::set<std::pair<Clock::time_point, Entry*>> _due;
  bool _stopping = false;
  std::thread _sweeper;
};

}  // namespace purr::server
