#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace purr {

/// A file's bytes, or none when there is no such file. Throws when it cannot be read.
[[nodiscard]] std::optional<std::string> readPrivateFile(const std::filesystem::path& file);

/// Replaces a file with one that only its owner can read, making its folder. Even a crash leaves either
/// the old content or the new. Throws on failure.
void replacePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether a read failed because the file itself is unusable, as a link or no plain file is, which setting
/// it aside mends; else it failed only this time, as for a missing permission.
[[nodiscard]] bool fUnusable(const std::exception& error);

/// Removes what writes cut short left beside the files whose names `fOurs` accepts. Only while no other
/// copy of the app writes to the folder.
void removeDrafts(const std::filesystem::path& folder, const std::function<bool(std::string_view)>& fOurs);

/// Renames a file that cannot be used, so that nothing overwrites it, and logs that.
void setAside(const std::filesystem::path& file);

}  // namespace purr
