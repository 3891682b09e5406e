#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace purr::tools {

/// The file's bytes; throws when it cannot be read.
[[nodiscard]] std::string readFile(const std::filesystem::path& file);

/// Writes the file and any folders above it. A reader sees the old content or the new, never a part.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// All files below the folder but hidden ones and editors' backups, sorted; none when it does not exist.
[[nodiscard]] std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);

}  // namespace purr::tools
