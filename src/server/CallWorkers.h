#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace purr::server {

/// A fixed set of threads that answer calls in the order they come, so that the connections' own thread
/// never waits for a call, however long one takes.
class CallWorkers {
 public:
  explicit CallWorkers(std::size_t count);
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;
  ~CallWorkers() { stop(); }

  /// False once stopping, when the job is not taken.
  [[nodiscard]] bool submit(std::function<void()> job);
  /// Runs the jobs already taken, then ends the threads.
  void stop();

 private:
  void work();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<std::function<void()>> _jobs;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace purr::server
