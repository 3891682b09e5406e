/*
 * Brings the output folder up to date by comparing a stamp of each job's inputs with the one in a
 * ledger kept in that folder. A run drops orphaned outputs, marks stale jobs as unfinished, saves
 * the ledger, performs the jobs on several threads, then records the new stamps and saves again.
 * Only the thread that called `run` changes the ledger; workers touch just their own task and its
 * files.
 */
#include "assetbuilder/JobRunner.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "assetbuilder/Files.h"

namespace purr::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = ".builder/lock";
constexpr const char* kLedgerFile = ".builder/ledger";
// Never equal to a stamp, which consists of hexadecimal digits, so such an output counts as stale
// in the next run.
constexpr const char* kUnfinished = "unfinished";

std::string hashOf(const std::string& text) {
  std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

// The lock is taken before the ledger is read, so no other holder can change it in between.
// `_lock` needs `_outDir` and must stay declared after it.
JobRunner::JobRunner(fs::path sourceDir, fs::path outDir, std::string version)
    : _sourceDir(std::move(sourceDir)),
      _outDir(std::move(outDir)),
      _version(std::move(version)),
      _lock(_outDir / kLockFile) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  loadLedger();
}

BuildReport JobRunner::run(const std::vector<Job>& jobs) {
  BuildReport report;
  // Goes first because it also rejects two jobs with the same output, before any job has run.
  report.removed = removeOrphans(jobs);

  std::vector<Task> tasks;
  for (const Job& job : jobs) {
    Task task{&job, stampOf(job), {}};
    if (isUpToDate(task)) {
      report.upToDate += job.outputs.size();
    } else {
      record(job, kUnfinished);
      tasks.push_back(std::move(task));
    }
  }
  // After a removal the run goes on even without tasks, since the shortened ledger still has to be
  // saved.
  if (tasks.empty() && report.removed == 0) return report;

  saveLedger();  // so that an interrupted run leaves nothing half-done marked as done
  performAll(tasks);

  std::set<std::string> errors;  // a broken source fails once for each scale; say it once
  for (const Task& task : tasks) {
    // A failed job keeps its unfinished mark and is tried again next time.
    if (task.error.empty()) {
      record(*task.job, task.stamp);
      report.built += task.job->outputs.size();
    } else {
      errors.insert(task.error);
    }
  }
  saveLedger();
  report.errors.assign(errors.begin(), errors.end());
  return report;
}

// One line for each input, with its content hash and its path relative to the sources. Renaming or
// reordering inputs thus changes the stamp, as does a new version, while moving the whole source
// tree does not.
std::string JobRunner::stampOf(const Job& job) const {
  std::string origin = _version;
  for (const fs::path& input : job.inputs) {
    // An absent input is left for the job to report, so that the other jobs still run.
    const std::string content = fs::exists(input) ? hashOf(readFile(input)) : "absent";
    origin += fmt::format("\n{} {}", content, input.lexically_relative(_sourceDir).string());
  }
  return hashOf(origin);
}

// One missing or outdated output makes the whole job stale. A job without outputs always counts as
// up to date.
bool JobRunner::isUpToDate(const Task& task) const {
  return std::all_of(task.job->outputs.begin(), task.job->outputs.end(), [&](const fs::path& output) {
    const auto entry = _ledger.find(output);
    return entry != _ledger.end() && entry->second == task.stamp && fs::exists(_outDir / output);
  });
}

std::size_t JobRunner::removeOrphans(const std::vector<Job>& jobs) {
  std::set<fs::path> planned;
  for (const Job& job : jobs) {
    for (const fs::path& output : job.outputs) {
      if (!planned.insert(output).second) throw std::runtime_error(output.string() + ": has two sources");
    }
  }
  // Only files in the ledger are deleted; others in the output folder are left alone. One that is
  // already gone is no error.
  return std::erase_if(_ledger, [&](const auto& entry) {
    if (planned.contains(entry.first)) return false;
    fs::remove(_outDir / entry.first);
    return true;
  });
}

void JobRunner::performAll(std::vector<Task>& tasks) const {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one thread, so no two write to the same task and the
    // errors need no lock.
    for (std::size_t index = next++; index < tasks.size(); index = next++) {
      try {
        perform(*tasks[index].job);
      } catch (const std::exception& error) {
        tasks[index].error = error.what();
      }
    }
  };
  // `hardware_concurrency` may return 0 when the number is unknown. The threads are declared last,
  // so they are joined before `next` and `work` go away, and all errors are in place when this
  // returns.
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(work);
}

void JobRunner::perform(const Job& job) const {
  // All contents are ready before the first file is replaced, so a job that throws here leaves its
  // old outputs alone.
  const std::vector<std::string> contents = job.run();
  for (std::size_t index = 0; index < job.outputs.size(); ++index) {
    replaceFile(_outDir / job.outputs[index], contents.at(index));
  }
}

void JobRunner::record(const Job& job, const std::string& stamp) {
  for (const fs::path& output : job.outputs) _ledger[output] = stamp;
}

void JobRunner::loadLedger() {
  std::ifstream in(_outDir / kLedgerFile);
  // The stamp ends at the blank and the path takes the rest of the line, so it may contain spaces.
  // Without a ledger file the loop ends at once and every job with outputs is stale.
  for (std::string stamp, output; in >> stamp >> std::ws && std::getline(in, output);) {
    _ledger[output] = stamp;
  }
}

void JobRunner::saveLedger() const {
  std::string text;
  for (const auto& [output, stamp] : _ledger) text += fmt::format("{} {}\n", stamp, output.string());
  replaceFile(_outDir / kLedgerFile, text);
}

}  // namespace purr::tools
