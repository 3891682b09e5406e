#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace purr::tools {

/// The files and atlas regions that the client asks for; assets/required.txt explains the notation.
class Requirements {
 public:
  explicit Requirements(const std::filesystem::path& listFile);

  /// One message for each line of the list that the built tree does not satisfy.
  [[nodiscard]] std::vector<std::string> missingFrom(const std::filesystem::path& outDir) const;

 private:
  struct Line {
    std::vector<std::string> files;
    std::vector<std::string> regions;
  };

  std::vector<Line> _lines;
};

}  // namespace purr::tools
