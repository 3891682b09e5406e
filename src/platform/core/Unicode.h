#pragma once

#include <string>
#include <string_view>

namespace purr {

/// These take UTF-8, and cover every script.
[[nodiscard]] std::string toLowerCase(const std::string& text);
[[nodiscard]] std::string toUpperCase(const std::string& text);
[[nodiscard]] std::size_t countCharacters(const std::string& text);
/// Each letter and its accents as one character where Unicode has one (NFC).
[[nodiscard]] std::string toComposedForm(std::string_view text);

/// What stands for a byte that is no part of any character.
inline constexpr char32_t kBrokenCharacter = U'\uFFFD';
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

}  // namespace purr
