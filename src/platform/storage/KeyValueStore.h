#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace purr {

/// Named values that survive a restart, in a file that only its owner can read.
class KeyValueStore {
 public:
  /// Opens the store of that name in the app's data directory, removing drafts that an earlier run left. A
  /// corrupt file is set aside and reads as empty.
  explicit KeyValueStore(std::string_view name);

  /// Whether it holds nothing at all: it was never written, or could not be read.
  [[nodiscard]] bool empty() const { return _values.keys().empty(); }
  /// Whether the key is there, even with the value null.
  [[nodiscard]] bool has(std::string_view key) const { return _values.has(key); }
  /// The value, or null.
  [[nodiscard]] Json get(std::string_view key) const { return _values[key]; }
  void set(std::string_view key, const Json& value) { _values.set(key, value); }
  void remove(std::string_view key) { _values.erase(key); }

  /// Writes the changes, all or none. A failure is logged and gives false; the file keeps its old content.
  bool flush();

 private:
  std::string _file;
  Json _values = Json::object();
  Json _written;
};

}  // namespace purr
