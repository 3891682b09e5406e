#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace purr::tools {

/// One frame of a cat's clip: its atlas region's name and a self-contained SVG document.
struct PosedFrame {
  std::string name;
  std::string svg;
};

/// Every frame of a `.cat` file in playing order; throws std::runtime_error naming the file.
[[nodiscard]] std::vector<PosedFrame> poseCat(const std::filesystem::path& catFile,
                                              const std::filesystem::path& rigDir);

}  // namespace purr::tools
