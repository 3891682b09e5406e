/*
 * Runs queued jobs on threads that share one queue, flag and mutex; stopping refuses new jobs but
 * drains the queue.
 */
#include "server/CallWorkers.h"

namespace purr::server {

CallWorkers::CallWorkers(std::size_t count) {
  _threads.reserve(count);
  for (std::size_t i = 0; i < count; ++i) _threads.emplace_back([this] { work(); });
}

bool CallWorkers::submit(std::function<void()> job) {
  {
    const std::scoped_lock lock(_mutex);
    if (_stopping) return false;
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
  return true;
}

void CallWorkers::stop() {
  {
    const std::scoped_lock lock(_mutex);
    // The destructor calls this again after an explicit stop, and a thread cannot be joined twice.
    if (_stopping) return;
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& thread : _threads) thread.join();
}

void CallWorkers::work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    // Empty here means stopping, since the wait ends otherwise only with a job queued.
    if (_jobs.empty()) return;
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    // Unlocked while the job runs, so that other threads can submit and take jobs.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace purr::server
