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

icu::UnicodeString foldedText(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  check(status);
  icu::UnicodeString text = fold->normalize(icu::UnicodeString::fromUTF8(name), status);
  check(status);
  return text;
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
  for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    if (isInvisible(text.char32At(at))) return Flaw::Invisible;
  }
  if (characters > 0 &&
      (u_isUWhiteSpace(text.char32At(0)) != 0 || u_isUWhiteSpace(text.char32At(text.length() - 1)) != 0)) {
    return Flaw::Padded;
  }
  // Folding drops what never shows, such as a Hangul filler.
  return foldedText(name).isEmpty() ? Flaw::Missing : Flaw::None;
}

std::string folded(std::string_view name) {
  return utf8(foldedText(name));
}

std::string lookAlikeKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, foldedText(name), skeleton, &status);
  check(status);
  return utf8(skeleton);
}

}  // namespace purr::server::usernames
