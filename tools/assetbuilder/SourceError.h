#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace purr::tools {

/// A fault in a source, worded as "file: problem".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace purr::tools
