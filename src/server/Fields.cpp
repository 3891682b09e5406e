/*
 * Type checks come before each conversion, so a bad key ends in a `Refusal` that names it, not in
 * a JSON library exception.
 */
#include "server/Fields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "server/Refusal.h"

namespace purr::server {

bool Fields::has(const char* key) const {
  // `contains` goes first, as `[]` on a const object must not be given an absent key.
  return _object.contains(key) && !_object[key].is_null();
}

std::string Fields::text(const char* key) const {
  if (!has(key) || !_object[key].is_string()) throw Refusal(Refused::NotText, key);
  return _object[key];
}

std::string Fields::textOrEmpty(const char* key) const {
  // A number here is still refused, by `text`.
  return has(key) ? text(key) : std::string();
}

bool Fields::flag(const char* key) const {
  if (!has(key) || !_object[key].is_boolean()) {
    throw Refusal(Refused::NotFlag, key);
  }
  return _object[key];
}

std::int64_t Fields::whole(const char* key, std::int64_t min, std::int64_t max) const {
  if (has(key) && _object[key].is_number()) {
    const double value = _object[key];
    // 2.5 fails, as its floor is 2; the range is checked before the cast, which is undefined for a
    // double too large.
    if (value == std::floor(value) && value >= static_cast<double>(min) &&
        value <= static_cast<double>(max)) {
      return static_cast<std::int64_t>(value);
    }
  }
  if (min == max) throw Refusal(Refused::NotExactly, key, min);
  throw Refusal(Refused::NotWhole, key, min, max);
}

}  // namespace purr::server
