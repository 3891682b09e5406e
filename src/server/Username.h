#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// User names as people read them. The texts are valid UTF-8, as the JSON reader lets nothing else through.
namespace purr::server::usernames {

enum class Flaw {
  None,
  /// Nothing that shows.
  Missing,
  TooLong,
  /// A control or format character, such as a zero-width space or a change of writing direction.
  Invisible,
  /// White space at the start or the end.
  Padded,
};

/// What keeps `name` from being a user name of at most `maxLength` characters.
[[nodiscard]] Flaw flawOf(std::string_view name, std::size_t maxLength);

/// The name with case and width taken out: "Émile", "ÉMILE" and "Ｅmile" fold alike.
[[nodiscard]] std::string folded(std::string_view name);

/// The same for two names that a reader cannot tell apart, such as "Alice" with a Latin or a Cyrillic "A".
[[nodiscard]] std::string lookAlikeKey(std::string_view name);

}  // namespace purr::server::usernames
