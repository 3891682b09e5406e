#pragma once

#include <filesystem>
#include <string_view>

namespace purr::server {

/// Makes the folder and those above it that are missing, each one readable by its owner only.
void makePrivateFolder(const std::filesystem::path& folder);

/// Appends to a file that only its owner can read, creating it and its folder. A link planted in its
/// place is not followed. Throws on failure.
void appendToPrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace purr::server
