#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace purr {

/// The keyring answers but is locked: what it holds is there again once the player unlocks it.
struct KeyringLocked : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A vault for secrets outside the app. Both calls throw when it is absent or too slow, and `KeyringLocked`
/// when it is locked; a read of an item that a locked keyring does not hold gives none.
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
