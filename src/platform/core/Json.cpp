/*
 * Keeps each value in a shared, immutable nlohmann tree, so copying a `Json` copies only a
 * pointer. Reading a member or element gives a `Json` that points into the same tree, while `set`
 * and `erase` change a copy of the tree and switch only this `Json` to it. A `Json` that holds no
 * tree reads as null through `value()`.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include "platform/core/Numbers.h"

namespace purr {
namespace {

/// Copying and writing a value recurse, so its depth must be bounded.
bool nestedTooDeep(std::string_view text) {
  constexpr int kMaxDepth = 64;
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth > kMaxDepth;
}

}  // namespace

Json::Json(bool value) : Json(holding(value)) {}

Json::Json(int value) : Json(holding(value)) {}

Json::Json(double value) {
  // Up to 2^53 a double holds every whole number exactly, so 3.0 is stored as the integer 3 and
  // written as 3, while 2.5 stays a double.
  constexpr double kLargestExactWhole = 0x1p53;
  if (!std::isfinite(value)) return;
  const bool whole = std::abs(value) <= kLargestExactWhole && value == std::trunc(value);
  *this = whole ? holding(static_cast<std::int64_t>(value)) : holding(value);
}

Json::Json(std::string_view value) : Json(holding(value)) {}

Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Value made = Value::object();
  // A key given twice keeps its first place and takes the last value.
  for (const auto& [key, member] : members) made[std::string(key)] = member.value();
  return holding(std::move(made));
}

Json Json::array(const std::vector<Json>& elements) {
  Value made = Value::array();
  for (const Json& element : elements) made.push_back(element.value());
  return holding(std::move(made));
}

std::optional<Json> Json::parse(std::string_view text) {
  if (nestedTooDeep(text)) return std::nullopt;
  // With exceptions off, bad text comes back as a discarded value.
  Value parsed = Value::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return holding(std::move(parsed));
}

bool Json::isNull() const {
  return value().is_null();
}

bool Json::isNumber() const {
  return value().is_number();
}

bool Json::isObject() const {
  return value().is_object();
}

bool Json::isArray() const {
  return value().is_array();
}

bool Json::has(std::string_view key) const {
  return value().contains(key);
}

Json Json::operator[](std::string_view key) const {
  // For anything but an object `find` gives the end, so a chain of lookups through missing members
  // just stays null.
  const auto member = value().find(key);
  return member == value().end() ? Json() : part(*member);
}

Json Json::at(int index) const {
  // A negative index becomes a huge position and so fails the bounds check.
  const auto position = static_cast<std::size_t>(index);
  return isArray() && position < value().size() ? part(value()[position]) : Json();
}

std::vector<Json> Json::elements() const {
  std::vector<Json> elements;
  if (!isArray()) return elements;
  for (const Value& element : value()) elements.push_back(part(element));
  return elements;
}

std::vector<std::string> Json::keys() const {
  std::vector<std::string> keys;
  if (!isObject()) return keys;
  for (const auto& member : value().items()) keys.push_back(member.key());
  return keys;
}

double Json::number() const {
  return isNumber() ? value().get<double>() : kNaN;
}

int Json::integer() const {
  return toInt(number());
}

bool Json::boolean() const {
  return value().is_boolean() && value().get<bool>();
}

std::optional<std::string> Json::text() const {
  if (!value().is_string()) return std::nullopt;
  return value().get<std::string>();
}

Json& Json::set(std::string_view key, const Json& value) {
  // Other `Json`s may share the old tree, so it must not change. Working on a copy also lets a
  // value be set as a member of itself.
  Value changed = isObject() ? this->value() : Value::object();
  changed[std::string(key)] = value.value();
  return *this = holding(std::move(changed));
}

Json& Json::erase(std::string_view key) {
  if (!has(key)) return *this;
  Value changed = value();
  changed.erase(std::string(key));
  return *this = holding(std::move(changed));
}

std::string Json::dump() const {
  // Invalid UTF-8 is written as the replacement character; the default handler would throw.
  return value().dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool Json::operator==(const Json& other) const {
  return value() == other.value();
}

Json Json::holding(Value value) {
  Json json;
  json._value = std::make_shared<const Value>(std::move(value));
  return json;
}

Json Json::part(const Value& part) const {
  Json json;
  // Points at the part but shares ownership of the whole tree, so a part may outlive the `Json` it
  // came from, and even a small one keeps the entire tree in memory.
  json._value = std::shared_ptr<const Value>(_value, &part);
  return json;
}

const Json::Value& Json::value() const {
  static const Value kNull;
  return _value ? *_value : kNull;
}

}  // namespace purr
