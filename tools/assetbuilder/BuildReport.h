#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace purr::tools {

/// What one run did, counted in output files. The run succeeded when there are no errors.
struct BuildReport {
  std::size_t built = 0;
  std::size_t upToDate = 0;
  std::size_t removed = 0;
  std::vector<std::string> errors;
};

}  // namespace purr::tools
