/*
 * Parses and compares the small pieces of text that requests are made of. The functions keep no
 * state, and those that can fail answer with an empty optional instead of throwing.
 */
#include "server/RequestText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace purr::server {
namespace {

constexpr int kHexBase = 16;
constexpr int kFirstHexLetter = 10;

int hexDigit(char c) {
  if (std::isdigit(static_cast<unsigned char>(c)) != 0) return c - '0';
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + kFirstHexLetter : -1;
}

}  // namespace

std::optional<std::uint64_t> wholeNumber(std::string_view text) {
  std::uint64_t number = 0;
  const char* end = text.data() + text.size();
  // An unsigned from_chars takes no sign or leading blank and reports overflow as an error. "12a"
  // parses but stops before the end, so it is refused below.
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<std::string_view> below(std::string_view url, std::string_view prefix, std::size_t longest) {
  if (!url.starts_with(prefix) || url.size() == prefix.size() || url.size() - prefix.size() > longest) {
    return std::nullopt;
  }
  // The result points into `url` and lives only as long as its memory.
  return url.substr(prefix.size());
}

std::size_t unescapePath(char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    const int high = in[0] == '%' ? hexDigit(in[1]) : -1;
    // The third character is read only once the second proved to be a hex digit, so a "%" at the
    // end never leads past the terminator. Output is not decoded again: "%2541" becomes "%41".
    const int low = high >= 0 ? hexDigit(in[2]) : -1;
    if (low >= 0 && (high | low) != 0) {
      *out++ = static_cast<char>(high * kHexBase + low);
      in += 2;
    } else {
      *out++ = *in;
    }
  }
  *out = '\0';
  return static_cast<std::size_t>(out - text);
}

}  // namespace purr::server
