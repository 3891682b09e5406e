#pragma once

#include <filesystem>
#include <string_view>

namespace purr::server {

/// Appends to a file that only its owner can read, creating it and its folder. Throws on failure.
void appendToPrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace purr::server
