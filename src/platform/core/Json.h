#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purr {

/// A JSON value that is read leniently: what is absent or of another type reads as not-a-number, 0, false
/// or none, and nothing throws. Copies are cheap and independent. Keys keep their order.
class Json {
 public:
  /// Null.
  Json() = default;
  Json(bool value);
  Json(int value);
  /// A whole number is written without a fraction, NaN and the infinities as null.
  Json(double value);
  Json(std::string_view value);
  Json(const char* value) : Json(std::string_view(value)) {}
  Json(const std::string& value) : Json(std::string_view(value)) {}
  /// None is null.
  Json(const std::optional<std::string>& value) : Json(value ? Json(*value) : Json()) {}

  [[nodiscard]] static Json object(std::initializer_list<std::pair<std::string_view, Json>> members = {});
  [[nodiscard]] static Json array(const std::vector<Json>& elements = {});
  /// None when `text` is not JSON, or is nested absurdly deep.
  [[nodiscard]] static std::optional<Json> parse(std::string_view text);

  [[nodiscard]] bool isNull() const;
  [[nodiscard]] bool isNumber() const;
  [[nodiscard]] bool isObject() const;
  [[nodiscard]] bool isArray() const;

  /// Whether this is an object with that key, whatever its value.
  [[nodiscard]] bool has(std::string_view key) const;
  /// The member, or null.
  [[nodiscard]] Json operator[](std::string_view key) const;
  /// The element of an array, or null.
  [[nodiscard]] Json at(int index) const;
  /// The elements of an array; nothing for any other value.
  [[nodiscard]] std::vector<Json> elements() const;
  /// The keys of an object; nothing for any other value.
  [[nodiscard]] std::vector<std::string> keys() const;

  [[nodiscard]] double number() const;
  [[nodiscard]] int integer() const;
  [[nodiscard]] bool boolean() const;
  [[nodiscard]] std::optional<std::string> text() const;

  /// Sets a member; a value that is no object becomes one.
  Json& set(std::string_view key, const Json& value);
  Json& erase(std::string_view key);

  /// The JSON text, on one line.
  [[nodiscard]] std::string dump() const;

  bool operator==(const Json& other) const;

 private:
  using Value = nlohmann::ordered_json;

  [[nodiscard]] static Json holding(Value value);
  [[nodiscard]] Json part(const Value& part) const;
  [[nodiscard]] const Value& value() const;

  std::shared_ptr<const Value> _value;
};

}  // namespace purr
