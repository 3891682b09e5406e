#include "game/data/JsonId.h"

#include <charconv>

namespace purr::game {

std::optional<int> readId(const Json& id) {
  if (id.isNumber()) return id.integer();
  const std::string text = id.text().value_or("");
  const char* const end = text.data() + text.size();
  int number = 0;
  const auto read = std::from_chars(text.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

}  // namespace purr::game
