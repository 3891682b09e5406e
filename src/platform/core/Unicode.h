#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace purr {

/// These take UTF-8, and cover every script.
[[nodiscard]] std::string toLowerCase(const std::string& text);
[[nodiscard]] std::string toUpperCase(const std::string& text);
[[nodiscard]] std::size_t countCharacters(const std::string& text);
/// Each letter and its accents as one character where Unicode has one (NFC).
[[nodiscard]] std::string toComposedForm(std::string_view text);

/// The text without the marks that pile on a letter and take no room of their own (accents, points, tone
/// marks, vowels above or below), whatever their number; its letters keep their viramas, which join them, the
/// consonants stacked under them, and the vowel signs that stand beside them.
[[nodiscard]] std::string withoutStackingMarks(std::string_view text);

/// What stands for a byte that is no part of any character.
inline constexpr char32_t kBrokenCharacter = U'\uFFFD';
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);
/// Whether a byte of UTF-8 begins a character, rather than continuing one.
[[nodiscard]] constexpr bool startsACharacter(char byte) {
  constexpr unsigned kContinuationBits = 0xC0;
  constexpr unsigned kContinuation = 0x80;
  return (static_cast<unsigned char>(byte) & kContinuationBits) != kContinuation;
}

/// Characters as UTF-16, which ICU takes, and where each of its units and each character lie in the other.
struct Utf16 {
  std::u16string text;
  /// One more than the units, so that the end maps to the end.
  std::vector<std::size_t> characterAt;
  /// One more than the characters.
  std::vector<std::size_t> unitAt;
};
[[nodiscard]] Utf16 toUtf16(std::u32string_view characters);

}  // namespace purr
