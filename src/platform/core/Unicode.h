#pragma once

#include <string>

namespace purr {

/// These take UTF-8, and cover every script.
[[nodiscard]] std::string toLowerCase(const std::string& text);
[[nodiscard]] std::string toUpperCase(const std::string& text);
[[nodiscard]] std::size_t countCharacters(const std::string& text);

}  // namespace purr
