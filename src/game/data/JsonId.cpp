/*
 * Reads ids and id-ordered lists in the different forms that an answer may give them.
 */
#include "game/data/JsonId.h"

#include <charconv>
#include <set>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace purr::game {
namespace {

/// The keys whose wrong form has been logged in this run.
struct LoggedForms {
  std::set<std::string, std::less<>> keys;
};

}  // namespace

std::optional<int> readId(const Json& id) {
  if (id.isNumber()) return id.integer();
  const std::string text = id.text().value_or("");
  const char* const end = text.data() + text.size();
  int number = 0;
  const auto read = std::from_chars(text.data(), end, number);
  // The whole text must be a number that fits: "7" gives 7, while "", "7a", "+7" and "99999999999"
  // give none.
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

std::vector<Json> readById(const Json& value, std::string_view key) {
  if (value.isArray()) return value.elements();
  // An object with the members "0", "1" and "3" gives two entries, as the search stops at the
  // missing "2".
  std::vector<Json> entries;
  while (value.has(std::to_string(entries.size()))) entries.push_back(value[std::to_string(entries.size())]);
  // An empty array has returned above without a log; `emplace` reports true only for a key's first
  // time.
  if (entries.empty() && appState<LoggedForms>().keys.emplace(key).second) {
    trace("The answer's {} is not a list in the order of the ids, so it leaves them all empty", key);
  }
  return entries;
}

}  // namespace purr::game
