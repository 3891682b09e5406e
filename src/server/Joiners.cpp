#include "server/Joiners.h"

#include <unicode/uchar.h>

namespace purr::server::usernames {
namespace {

constexpr UChar32 kNonJoiner = 0x200C;
constexpr UChar32 kJoiner = 0x200D;
/// The combining class of a virama, the mark that stops a consonant from taking its vowel.
constexpr std::int32_t kViramaClass = 9;

std::int32_t joiningType(UChar32 c) {
  return u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
}

bool joinsOnTheLeft(UChar32 c) {
  return joiningType(c) == U_JT_DUAL_JOINING || joiningType(c) == U_JT_LEFT_JOINING;
}

bool joinsOnTheRight(UChar32 c) {
  return joiningType(c) == U_JT_DUAL_JOINING || joiningType(c) == U_JT_RIGHT_JOINING;
}

bool isVirama(UChar32 c) {
  return u_getCombiningClass(c) == kViramaClass;
}

bool isMark(UChar32 c) {
  return (U_GET_GC_MASK(c) & U_GC_MN_MASK) != 0;
}

bool extendsEmoji(UChar32 c) {
  return u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_EXTEND;
}

bool isEmoji(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) != 0;
}

/// The code point before `at` once those that `skip` accepts are passed over, or -1 at the start.
template <typename Skip>
UChar32 before(const icu::UnicodeString& text, std::int32_t at, Skip skip) {
  while (at > 0) {
    at = text.moveIndex32(at, -1);
    if (!skip(text.char32At(at))) return text.char32At(at);
  }
  return -1;
}

template <typename Skip>
UChar32 after(const icu::UnicodeString& text, std::int32_t at, Skip skip) {
  for (at = text.moveIndex32(at, 1); at < text.length(); at = text.moveIndex32(at, 1)) {
    if (!skip(text.char32At(at))) return text.char32At(at);
  }
  return -1;
}

bool passesNothing(UChar32 /*c*/) {
  return false;
}

bool isTransparent(UChar32 c) {
  return joiningType(c) == U_JT_TRANSPARENT;
}

/// A letter, its marks, a virama and then marks that combine: the joiner asks for a half form or a visible
/// virama ("क्‍ष", "ന്‍").
bool followsVirama(const icu::UnicodeString& text, std::int32_t at) {
  std::int32_t virama = at;
  do {
    if (virama == 0) return false;
    virama = text.moveIndex32(virama, -1);
  } while (!isVirama(text.char32At(virama)) && isMark(text.char32At(virama)) &&
           u_getCombiningClass(text.char32At(virama)) != 0);
  if (!isVirama(text.char32At(virama))) return false;
  return u_isalpha(before(text, virama, isMark)) != 0;
}

}  // namespace

bool isJoinerInPlace(const icu::UnicodeString& text, std::int32_t at) {
  const UChar32 joiner = text.char32At(at);
  if (joiner == kNonJoiner) {
    // Keeps two letters of a joining script apart, as Persian writes "می‌خواهم".
    const bool apart =
        joinsOnTheLeft(before(text, at, isTransparent)) && joinsOnTheRight(after(text, at, isTransparent));
    return apart || followsVirama(text, at);
  }
  if (joiner == kJoiner) {
    // Inside an emoji sequence, as a family or a flag with a rainbow is written.
    const bool emoji = isEmoji(before(text, at, extendsEmoji)) && isEmoji(after(text, at, passesNothing));
    return emoji || followsVirama(text, at);
  }
  return false;
}

}  // namespace purr::server::usernames
