/*
 * Reads a single "bytes=" range in its three forms, "a-b", "a-" and "-N", and cuts it to the
 * file's size.
 */
#include "server/ByteRange.h"

#include <algorithm>

#include "server/RequestText.h"

namespace purr::server {

std::optional<Slice> sliceOf(std::string_view range, std::uint64_t size) {
  const Slice whole{0, size, false};
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit)) return whole;
  range.remove_prefix(kUnit.size());
  const auto dash = range.find('-');
  if (range.find(',') != std::string_view::npos || dash == std::string_view::npos) return whole;
  const auto first = wholeNumber(range.substr(0, dash));
  const auto last = wholeNumber(range.substr(dash + 1));
  if (!first) {
    // "-N" asks for the last N bytes.
    if (!last) return whole;
    if (*last == 0 || size == 0) return std::nullopt;
    const auto length = std::min(*last, size);
    return Slice{size - length, length, true};
  }
  // A backwards range such as "5-2" counts as unreadable, not as past the end.
  if (last && *last < *first) return whole;
  if (*first >= size) return std::nullopt;
  // The last position is inclusive: for 1000 bytes, "0-99" has length 100, and "900-5000" ends at
  // 1000, also giving 100.
  const std::uint64_t end = last ? std::min(*last + 1, size) : size;
  return Slice{*first, end - *first, true};
}

}  // namespace purr::server
