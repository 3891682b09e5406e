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
  /// A control or format character, such as a zero-width space or a change of writing direction. A joiner is
  /// one only where it changes nothing that shows.
  Invisible,
  /// More marks on one letter than any language writes, which pile up far outside the name's place.
  Overmarked,
  /// White space, or a character that shows as blank, at the start or the end.
  Padded,
  /// A combining mark first, which has no letter to stand on.
  StartsWithMark,
};

/// The most marks that one letter may carry. Vietnamese writes two, Hebrew with points and cantillation up to
/// five, Tibetan stacks as many; Unicode's stream-safe limit, 30, lets a letter tower over a whole screen.
constexpr std::size_t kMostMarksOnALetter = 8;

/// What keeps `name` from being a user name of at most `maxLength` characters.
[[nodiscard]] Flaw flawOf(std::string_view name, std::size_t maxLength);

/// The number of characters (code points) in valid UTF-8.
[[nodiscard]] std::size_t characterCount(std::string_view text);

/// The name with case and width taken out: "Émile", "ÉMILE" and "Ｅmile" fold alike.
[[nodiscard]] std::string folded(std::string_view name);

/// The name with each decimal digit of any script written as its value in "0" to "9": "guest١٢" as "guest12".
[[nodiscard]] std::string withDigitValues(std::string_view name);

/// Two names that a reader cannot tell apart share one of these keys. Both leave out what draws nothing, such
/// as a Hangul filler between letters, and count runs of blanks of any kind as one space; both fold case and
/// take the skeleton in turn until neither changes, so that "ꓮLICE" with a Lisu "ꓮ" meets "ALICE". Both read
/// a small capital as its letter and leave out a tatweel, which only stretches the join between two letters.
struct LookAlikeKeys {
  /// From the folded name: "Alice" with a Latin or a Cyrillic "A", or "ÉMILE" beside "émile".
  std::string folded;
  /// From the name as written and as the game draws it, folded only after: "AIice" with a capital "I", or
  /// "aӏice" with a Cyrillic palochka, beside "Alice".
  std::string asWritten;
};

[[nodiscard]] LookAlikeKeys lookAlikeKeys(std::string_view name);

}  // namespace purr::server::usernames
