#pragma once

#include <optional>
#include <string>

namespace purr {

/// A vault for secrets outside the app. Both calls throw when it is absent, locked or too slow.
class Keyring {
 public:
  virtual ~Keyring() = default;

  /// None when it holds no such item.
  [[nodiscard]] virtual std::optional<std::string> read(const std::string& item) = 0;
  /// None removes the item.
  virtual void write(const std::string& item, const std::optional<std::string>& secret) = 0;
  /// Is asked again after a failure.
  virtual void retry() {}
};

}  // namespace purr
