#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace purr::server {

/// Ends each open connection that outlives its deadline, however steadily it trickles: the HTTP engine's
/// own timeout counts only silence.
class ConnectionClock {
 public:
  using Clock = std::chrono::steady_clock;
  struct Entry {
    int socket;
    Clock::time_point deadline;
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

  std::mutex _mutex;
  std::condition_variable _wake;
  std::list<Entry> _entries;
  bool _stopping = false;
  std::thread _sweeper;
};

}  // namespace purr::server
