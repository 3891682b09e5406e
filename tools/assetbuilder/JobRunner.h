#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assetbuilder/BuildReport.h"
#include "assetbuilder/FileLock.h"
#include "assetbuilder/Job.h"

namespace purr::tools {

/// Keeps an output folder in step with a list of jobs, and has that folder to itself while it lives.
class JobRunner {
 public:
  JobRunner(std::filesystem::path sourceDir, std::filesystem::path outDir, std::string version);

  /// Runs the stale jobs in parallel, past any failures, and removes the outputs that no job makes any more.
  [[nodiscard]] BuildReport run(const std::vector<Job>& jobs);

 private:
  struct Task {
    const Job* job;
    std::string stamp;
    std::string error;
  };

  [[nodiscard]] std::string stampOf(const Job& job) const;
  [[nodiscard]] bool isUpToDate(const Task& task) const;
  [[nodiscard]] std::size_t removeOrphans(const std::vector<Job>& jobs);
  void performAll(std::vector<Task>& tasks) const;
  void perform(const Job& job) const;
  void record(const Job& job, const std::string& stamp);
  void loadLedger();
  void saveLedger() const;

  std::filesystem::path _sourceDir;
  std::filesystem::path _outDir;
  std::string _version;
  FileLock _lock;
  /// For every output, the hash of all that it was made from.
  std::map<std::filesystem::path, std::string> _ledger;
};

}  // namespace purr::tools
