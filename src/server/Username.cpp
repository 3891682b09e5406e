#include "server/Username.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include "server/Joiners.h"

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

const icu::Normalizer2& caseFold() {
  return normalizer(icu::Normalizer2::getNFKCCasefoldInstance);
}

icu::UnicodeString foldedText(std::string_view name) {
  return normalized(caseFold(), icu::UnicodeString::fromUTF8(name));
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
icu::UnicodeString withPlainSpaces(const icu::UnicodeString& text) {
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

/// The text without what case folding also leaves out: what draws nothing, a Hangul filler or a joiner.
icu::UnicodeString withoutIgnorables(const icu::UnicodeString& text) {
  icu::UnicodeString shown;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) == 0) shown.append(c);
  }
  return shown;
}

/// What a letter that the game draws like another of its script is read as: a small capital as its small
/// letter, since the plate draws "ᴀlice" as "alice" with a smaller "a". ICU names each small capital after
/// the letter it copies ("LATIN LETTER SMALL CAPITAL A"), which its names also find.
UChar32 readAs(UChar32 c) {
  static constexpr std::string_view kSmallCapital = " LETTER SMALL CAPITAL ";
  static constexpr std::string_view kSmallLetter = " SMALL LETTER ";
  // Every small capital is a small letter beyond ASCII; the names are looked up for no other, so that a
  // name of plain letters never loads them.
  constexpr UChar32 kBeyondAscii = 0x80;
  if (c < kBeyondAscii || u_charType(c) != U_LOWERCASE_LETTER) return c;
  constexpr std::int32_t kLongestName = 128;
  std::array<char, kLongestName> name{};
  UErrorCode status = U_ZERO_ERROR;
  const std::int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name.data(), kLongestName, &status);
  if (U_FAILURE(status)) return c;
  const std::string_view written(name.data(), static_cast<std::size_t>(length));
  const std::size_t at = written.find(kSmallCapital);
  if (at == std::string_view::npos) return c;
  const std::string letterName = std::string(written.substr(0, at))
                                     .append(kSmallLetter)
                                     .append(written.substr(at + kSmallCapital.size()));
  status = U_ZERO_ERROR;
  const UChar32 letter = u_charFromName(U_UNICODE_CHAR_NAME, letterName.c_str(), &status);
  return U_SUCCESS(status) ? letter : c;
}

/// Only stretches the stroke that joins its neighbours, as the Arabic tatweel does: "مـحـمـد" reads "محمد".
bool onlyStretches(UChar32 c) {
  return u_hasBinaryProperty(c, UCHAR_EXTENDER) != 0 &&
         u_getIntPropertyValue(c, UCHAR_JOINING_TYPE) == U_JT_JOIN_CAUSING;
}

/// The text as a reader takes it in: each small capital as its letter, and without the strokes that only
/// stretch the joins between letters, unless nothing but blanks would be left: such a stroke alone is what
/// the name shows.
icu::UnicodeString asRead(const icu::UnicodeString& text) {
  icu::UnicodeString read;
  bool showsMore = false;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (onlyStretches(c)) continue;
    read.append(readAs(c));
    showsMore = showsMore || !isBlank(c);
  }
  return showsMore ? read : text;
}

/// Letters that the game's fonts draw like another, where the skeleton takes them for a third: the palochka
/// draws as a tall stroke, like "l", while the skeleton makes it "i".
constexpr std::array kDrawnLike{std::pair<UChar32, UChar32>{0x04CF, u'l'}};

icu::UnicodeString asDrawn(icu::UnicodeString text) {
  for (const auto& [letter, drawnAs] : kDrawnLike) text.findAndReplace(icu::UnicodeString(letter), drawnAs);
  return text;
}

/// Folds case and takes the skeleton in turn until nothing changes: a skeleton may hold capitals ("ꓮ" gives
/// "A") whose small forms have skeletons of their own.
icu::UnicodeString settled(icu::UnicodeString text) {
  // Each round can only map letters to their prototypes, so that a few rounds always suffice.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds; ++round) {
    icu::UnicodeString next = normalized(caseFold(), skeletonOf(text));
    if (next == text) break;
    text = std::move(next);
  }
  return text;
}

/// The most marks that follow one letter, once every accented letter is written as its letter and marks.
std::size_t mostMarksOnALetter(const icu::UnicodeString& text) {
  const icu::UnicodeString apart = normalized(normalizer(icu::Normalizer2::getNFDInstance), text);
  std::size_t most = 0;
  std::size_t run = 0;
  for (std::int32_t at = 0; at < apart.length(); at = apart.moveIndex32(at, 1)) {
    run = (U_GET_GC_MASK(apart.char32At(at)) & U_GC_M_MASK) != 0 ? run + 1 : 0;
    most = std::max(most, run);
  }
  return most;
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
  if (static_cast<std::size_t>(text.countChar32()) > maxLength) return Flaw::TooLong;
  bool shows = false;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (isInvisible(c) && !isJoinerInPlace(text, at)) return Flaw::Invisible;
    shows = shows || (!isBlank(c) && !isMarkOfNothing(c));
  }
  if (mostMarksOnALetter(text) > kMostMarksOnALetter) return Flaw::Overmarked;
  if (!shows || foldedText(name).isEmpty()) return Flaw::Missing;
  // A mark that draws nothing may not hide a blank at either end.
  std::int32_t first = 0;
  while (isMarkOfNothing(text.char32At(first))) first = text.moveIndex32(first, 1);
  std::int32_t last = text.moveIndex32(text.length(), -1);
  while (isMarkOfNothing(text.char32At(last))) last = text.moveIndex32(last, -1);
  // A joiner in its place shapes the letter before it, as the old spelling of a Malayalam chillu ends
  // "ന്‍".
  const bool endsBlank = isBlank(text.char32At(last)) && !isJoinerInPlace(text, last);
  if (isBlank(text.char32At(first)) || endsBlank) return Flaw::Padded;
  // Nor a mark, not even one that draws nothing, which would hide before the first letter.
  return (U_GET_GC_MASK(text.char32At(0)) & U_GC_M_MASK) != 0 ? Flaw::StartsWithMark : Flaw::None;
}

std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(icu::UnicodeString::fromUTF8(text).countChar32());
}

std::string folded(std::string_view name) {
  return utf8(foldedText(name));
}

std::string withDigitValues(std::string_view name) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  icu::UnicodeString valued;
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    const std::int32_t value = u_charDigitValue(c);
    valued.append(value >= 0 ? static_cast<UChar32>(u'0' + value) : c);
  }
  return utf8(valued);
}

LookAlikeKeys lookAlikeKeys(std::string_view name) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
  // Folding first leaves out what draws nothing, before the blanks are counted; it also writes a raised
  // small capital as the small capital, which is then read as its letter.
  const icu::UnicodeString folded = withPlainSpaces(asRead(normalized(caseFold(), text)));
  // A capital may look like another letter than its small form does: "I" like "l", but "i" not.
  const icu::UnicodeString written = withPlainSpaces(
      asDrawn(asRead(normalized(normalizer(icu::Normalizer2::getNFKCInstance), withoutIgnorables(text)))));
  return {.folded = utf8(settled(folded)),
          .asWritten = utf8(settled(normalized(caseFold(), skeletonOf(written))))};
}

}  // namespace purr::server::usernames
