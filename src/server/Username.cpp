#include "server/Username.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace purr::server::usernames {
namespace {

void check(UErrorCode status) {
  if (U_FAILURE(status))
    throw std::runtime_error(std::string("Unicode data are missing: ") + u_errorName(status));
}

const icu::Normalizer2& normalizer(const icu::Normalizer2* (*instance)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* found = instance(status);
  check(status);
  return *found;
}

icu::UnicodeString normalized(const icu::Normalizer2& form, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString done = form.normalize(text, status);
  check(status);
  return done;
}

icu::UnicodeString foldedText(std::string_view name) {
  return normalized(normalizer(icu::Normalizer2::getNFKCCasefoldInstance),
                    icu::UnicodeString::fromUTF8(name));
}

std::string utf8(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

const USpoofChecker& spoofChecker() {
  // Its checks do not change it, so that every thread may share it.
  static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> opened(uspoof_open(&status), uspoof_close);
    check(status);
    return opened;
  }();
  return *checker;
}

/// Shows as empty space: white space, and characters drawn as nothing, such as a Hangul filler.
bool isBlank(UChar32 c) {
  // The Braille blank draws an empty cell, yet no Unicode property says so.
  constexpr UChar32 kBrailleBlank = 0x2800;
  if (u_isUWhiteSpace(c) != 0 || c == kBrailleBlank) return true;
  // Variation selectors are ignorable too, but they change the character before them.
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 &&
         u_charType(c) != U_NON_SPACING_MARK;
}

/// Draws nothing and takes no room, such as a variation selector, which changes the character before it.
bool isMarkOfNothing(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 && !isBlank(c);
}

/// The text with each run of blanks made one plain space, so that blanks of any kind or number look alike.
icu::UnicodeString withPlainSpaces(std::string_view name) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  icu::UnicodeString plain;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (!isBlank(c)) {
      plain.append(c);
    } else if (plain.isEmpty() || plain.charAt(plain.length() - 1) != u' ') {
      plain.append(u' ');
    }
  }
  return plain;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
  check(status);
  return skeleton;
}

bool isInvisible(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

}  // namespace

Flaw flawOf(std::string_view name, std::size_t maxLength) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  const auto characters = static_cast<std::size_t>(text.countChar32());
  if (characters > maxLength) return Flaw::TooLong;
  bool shows = false;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (isInvisible(c)) return Flaw::Invisible;
    shows = shows || (!isBlank(c) && !isMarkOfNothing(c));
  }
  if (!shows || foldedText(name).isEmpty()) return Flaw::Missing;
  // A mark that draws nothing may not hide a blank at either end.
  std::int32_t first = 0;
  while (isMarkOfNothing(text.char32At(first))) first = text.moveIndex32(first, 1);
  std::int32_t last = text.moveIndex32(text.length(), -1);
  while (isMarkOfNothing(text.char32At(last))) last = text.moveIndex32(last, -1);
  return isBlank(text.char32At(first)) || isBlank(text.char32At(last)) ? Flaw::Padded : Flaw::None;
}

std::string folded(std::string_view name) {
  return utf8(foldedText(name));
}

LookAlikeKeys lookAlikeKeys(std::string_view name) {
  const icu::UnicodeString plain = withPlainSpaces(name);
  const icu::Normalizer2& fold = normalizer(icu::Normalizer2::getNFKCCasefoldInstance);
  // A capital may look like another letter than its small form does: "I" like "l", but "i" not.
  const icu::UnicodeString asWritten =
      skeletonOf(normalized(normalizer(icu::Normalizer2::getNFKCInstance), plain));
  return {.folded = utf8(skeletonOf(normalized(fold, plain))),
          .asWritten = utf8(skeletonOf(normalized(fold, asWritten)))};
}

}  // namespace purr::server::usernames
