#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace purr::server {

/// A number in decimal that fills the whole text, or nothing; an empty text is nothing.
[[nodiscard]] std::optional<std::uint64_t> wholeNumber(std::string_view text);

/// Whether the two read the same, whatever the case of their ASCII letters, as the names of HTTP do.
[[nodiscard]] bool sameLetters(std::string_view a, std::string_view b);

/// The part of `url` below `prefix`, if it is between 1 and `longest` bytes long.
[[nodiscard]] std::optional<std::string_view> below(std::string_view url, std::string_view prefix,
                                                    std::size_t longest);

/// Decodes "%XX" in the C string in place, but leaves "%00" as it is: a decoded zero would cut off what
/// follows it ("meow.mp3%00.png" would ask for "meow.mp3"). Returns the new length.
std::size_t unescapePath(char* text);

}  // namespace purr::server
