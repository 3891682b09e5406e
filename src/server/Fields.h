#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace purr::server {

/// Reads the keys of a request, refusing the request when one is absent or mistyped.
class Fields {
 public:
  explicit Fields(const nlohmann::json& object) : _object(object) {}

  /// Whether the key is there and not null.
  [[nodiscard]] bool has(const char* key) const;
  [[nodiscard]] std::string text(const char* key) const;
  [[nodiscard]] std::string textOrEmpty(const char* key) const;
  [[nodiscard]] bool flag(const char* key) const;
  /// A whole number from `min` to `max`; 300.0 counts as whole.
  [[nodiscard]] std::int64_t whole(const char* key, std::int64_t min, std::int64_t max) const;

 private:
  const nlohmann::json& _object;
};

}  // namespace purr::server
