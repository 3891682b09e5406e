#include "server/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "server/RequestText.h"

namespace purr::server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kDelete = 0x7F;

RequestHead refuse(HttpStatus status, RefusalOf<> reason) {
  return {RequestHead::Verdict::Refused, status, reason};
}

RequestHead broken() {
  return refuse(kBadRequest, Refused::NotHttp);
}

bool isTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u > ' ' && u < kDelete &&
          std::string_view("\"(),/:;<=>?@[\\]{}").find(c) == std::string_view::npos);
}

bool isToken(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, isTokenChar);
}

/// Visible characters, as an address must be written.
bool isVisible(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u < kDelete;
  });
}

/// A field's value may hold spaces, tabs, visible characters and bytes past ASCII, and no other control.
bool isFieldValue(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == ' ' || c == '\t' || (u > ' ' && u != kDelete);
  });
}

bool isSoundRequestLine(std::string_view line) {
  const std::size_t first = line.find(' ');
  const std::size_t last = line.rfind(' ');
  if (first == std::string_view::npos || first == last) return false;
  const std::string_view version = line.substr(last + 1);
  return isToken(line.substr(0, first)) && isVisible(line.substr(first + 1, last - first - 1)) &&
         (version == "HTTP/1.1" || version == "HTTP/1.0");
}

std::string_view trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

/// A host as an address names it, with its port: letters, digits and the few marks that a name or an address
/// may hold, or nothing when the address has no host.
bool isHost(std::string_view text) {
  return std::ranges::all_of(text, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 ||
           std::string_view("-._~%!$&'()*+,;=:[]").find(c) != std::string_view::npos;
  });
}

/// Whether a CR or LF stands anywhere but in a CR LF pair; a CR at the end may yet be followed by its LF.
bool hasLoneLineBreak(std::string_view received) {
  for (std::size_t at = 0; at < received.size(); ++at) {
    if (received[at] == '\n' && (at == 0 || received[at - 1] != '\r')) return true;
    if (received[at] == '\r' && at + 1 < received.size() && received[at + 1] != '\n') return true;
  }
  return false;
}

}  // namespace

RequestHead RequestHead::judge(std::string_view received) {
  // Every line ends in CR LF, and neither stands anywhere else; one that breaks this is refused at once
  // rather than waited for. Empty lines before the request line are ignored, as the engine ignores them.
  const std::size_t leading = std::min(received.find_first_not_of("\r\n"), received.size());
  const std::string_view head = received.substr(leading);
  const std::size_t end = head.find("\r\n\r\n");
  // The body that may follow is not the head's.
  if (hasLoneLineBreak(
          received.substr(0, end == std::string_view::npos ? received.size() : leading + end + 4))) {
    return broken();
  }
  if (end == std::string_view::npos) {
    if (received.size() < kMaxBytes) return {};
    return head.find(kLineEnd) == std::string_view::npos ? refuse(kUriTooLong, Refused::AddressTooLong)
                                                         : refuse(kHeadersTooLarge, Refused::HeadersTooLarge);
  }
  if (leading + end + 2 * kLineEnd.size() > kMaxBytes)
    return refuse(kHeadersTooLarge, Refused::HeadersTooLarge);
  std::string_view rest = head.substr(0, end + kLineEnd.size());
  std::size_t lines = 0;
  std::optional<std::string_view> length;
  std::optional<std::string_view> coding;
  bool firstLine = true;
  bool http11 = false;
  int hosts = 0;
  while (!rest.empty()) {
    const std::size_t cut = rest.find(kLineEnd);
    const std::string_view line = rest.substr(0, cut);
    rest.remove_prefix(cut + kLineEnd.size());
    if (std::exchange(firstLine, false)) {
      if (!isSoundRequestLine(line)) return broken();
      http11 = line.ends_with("HTTP/1.1");
      continue;
    }
    if (++lines > kMaxHeaderLines) return refuse(kHeadersTooLarge, Refused::HeadersTooLarge);
    // A line that begins with a blank would continue the one before, which HTTP/1.1 no longer allows; no
    // blank may stand before the colon either.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return broken();
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = line.substr(colon + 1);
    if (!isFieldValue(value)) return broken();
    if (sameLetters(name, "Host")) {
      if (!isHost(trimmed(value))) return broken();
      ++hosts;
    }
    if (sameLetters(name, "Content-Length")) {
      const std::string_view number = trimmed(value);
      if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        return broken();
      }
      // Two lengths that differ cannot both describe the body.
      if (length && *length != number) return broken();
      length = number;
    } else if (sameLetters(name, "Transfer-Encoding")) {
      // Chunked is the one coding taken, and once.
      if (coding || !sameLetters(trimmed(value), "chunked")) return broken();
      coding = value;
    }
  }
  // HTTP/1.1 names its host once, and no request may name two.
  // Chunked framing is HTTP/1.1's; an HTTP/1.0 request that claims it cannot be framed soundly.
  if ((length && coding) || (coding && !http11) || hosts > 1 || (http11 && hosts == 0)) return broken();
  if (length && !wholeNumber(*length)) return refuse(kTooLarge, Refused::TooLarge);
  return {Verdict::Sound};
}

}  // namespace purr::server
