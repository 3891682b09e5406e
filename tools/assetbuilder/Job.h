#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace purr::tools {

/// One step of the build. It runs only when an input has changed, on any thread, alongside other jobs.
struct Job {
  /// Every file whose content or name shapes the result.
  std::vector<std::filesystem::path> inputs;
  /// The files it makes, relative to the output folder.
  std::vector<std::filesystem::path> outputs;
  /// Gives the bytes of each output, in order, or throws an error that names the source at fault.
  std::function<std::vector<std::string>()> run;
};

}  // namespace purr::tools
