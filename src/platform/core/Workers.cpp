/*
 * Passes jobs from the game's thread to worker threads and back. start stores a job and queues a
 * pointer to it, serve runs its work outside the lock, and deliver calls done for finished jobs
 * and erases them. The finished flag tells deliver that a worker has let go of a job.
 */
#include "platform/core/Workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "platform/core/Context.h"

namespace purr {

struct Workers::Queue {
  struct Job {
    Lifetime owner;
    Callback work;
    Callback done;
    std::atomic<bool> finished = false;

    void run() {
      // The work and what it captured are destroyed here, before finished lets deliver erase the
      // job.
      std::exchange(work, {})();
      finished = true;
    }
  };

  void serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // wait also returns true when a stop was requested but jobs remain, so the second check keeps
    // them from being begun.
    while (wake.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
      Job* job = waiting.front();
      waiting.pop_front();
      lock.unlock();
      job->run();
      lock.lock();
    }
  }

  std::list<Job> jobs;  // the game's thread alone adds and removes these
  std::mutex mutex;
  std::condition_variable_any wake;
  // Points into jobs, a list, whose elements stay in place while others come and go.
  std::deque<Job*> waiting;
  // Declared last so that it is destroyed first: the threads are joined while the members they use
  // still exist.
  std::vector<std::jthread> threads;
};

Workers::Workers(int threads) : _queue(std::make_unique<Queue>()) {
  for (int i = 0; i < threads; ++i) {
    _queue->threads.emplace_back([queue = _queue.get()](const std::stop_token& stop) { queue->serve(stop); });
  }
}

Workers::~Workers() = default;

void Workers::start(Lifetime owner, Callback work, Callback done) {
  Queue::Job& job = _queue->jobs.emplace_back();
  job.owner = std::move(owner);
  job.work = std::move(work);
  job.done = std::move(done);
  if (_queue->threads.empty()) return;

  const std::scoped_lock lock(_queue->mutex);
  _queue->waiting.push_back(&job);
  _queue->wake.notify_one();
}

bool Workers::idle() const {
  return _queue->jobs.empty();
}

void Workers::deliver() {
  auto& jobs = _queue->jobs;
  auto job = jobs.begin();
  // Counting beforehand leaves a job that a callback starts to the next call.
  for (std::size_t left = jobs.size(); left > 0; --left) {
    const bool runsHere = _queue->threads.empty();
    if (!runsHere && !job->finished) {
      ++job;
      continue;
    }
    if (job->owner.alive()) {
      if (runsHere) job->run();
      reportingErrors(job->done);
    }
    job = jobs.erase(job);
  }
}

void Workers::stop() {
  _queue->threads.clear();
  _queue->waiting.clear();
  std::list<Queue::Job> dropped;
  dropped.swap(_queue->jobs);
}

}  // namespace purr
