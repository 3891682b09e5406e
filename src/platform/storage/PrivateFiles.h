#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace purr {

/// A file's bytes, or none when there is no such file. Throws when it cannot be read.
[[nodiscard]] std::optional<std::string> readPrivateFile(const std::filesystem::path& file);

/// Replaces a file with one that only its owner can read, making its folder. Even a crash leaves either
/// the old content or the new. Throws on failure.
void replacePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Renames a file that cannot be used, so that nothing overwrites it, and logs that.
void setAside(const std::filesystem::path& file);

}  // namespace purr
