#pragma once

#include <unicode/unistr.h>

#include <cstdint>

/// Where Unicode's rules for identifiers let a zero-width joiner or non-joiner stand in a name.
namespace purr::server::usernames {

/// Whether the joiner (U+200C or U+200D) at `at` changes how the text draws: between two letters of a script
/// that joins them, after a virama, or inside an emoji sequence. Anywhere else it hides in the name.
[[nodiscard]] bool isJoinerInPlace(const icu::UnicodeString& text, std::int32_t at);

}  // namespace purr::server::usernames
