#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// User names as people read them. The texts are valid UTF-8, as the JSON reader lets nothing else through.
namespace purr::server::usernames {

enum class Flaw {
  None,
  /// Nothing that shows: empty, or only blanks.
  Missing,
  TooLong,
  /// A control or format character, such as a zero-width space or a change of writing direction.
  Invisible,
  /// White space, or a character that shows as blank, at the start or the end.
  Padded,
};

/// What keeps `name` from being a user name of at most `maxLength` characters.
[[nodiscard]] Flaw flawOf(std::string_view name, std::size_t maxLength);

/// The name with case and width taken out: "Émile", "ÉMILE" and "Ｅmile" fold alike.
[[nodiscard]] std::string folded(std::string_view name);

/// Two names that a reader cannot tell apart share one of these keys, and runs of blanks of any kind count as
/// one space in both.
struct LookAlikeKeys {
  /// From the folded name: "Alice" with a Latin or a Cyrillic "A", or "ÉMILE" beside "émile".
  std::string folded;
  /// From the name as written, folded only after: "AIice" with a capital "I" beside "Alice".
  std::string asWritten;
};

[[nodiscard]] LookAlikeKeys lookAlikeKeys(std::string_view name);

}  // namespace purr::server::usernames
