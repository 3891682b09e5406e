#pragma once

#include <optional>
#include <string>

namespace purr {

/// Keeps secrets between runs, never in the clear. The app's own is `service<CredentialStore>()`.
class CredentialStore {
 public:
  using Secret = std::optional<std::string>;

  virtual ~CredentialStore() = default;

  /// None when there is no such item or it cannot be read.
  [[nodiscard]] virtual Secret get(const std::string& item) = 0;
  /// Stores the item at once; none removes it. Whether it is done: a failure is logged and keeps what was
  /// there.
  virtual bool set(const std::string& item, const Secret& secret) = 0;
  /// Whether the item is known to exist but could not be read, as from a locked keyring.
  [[nodiscard]] virtual bool fLocked(const std::string& /*item*/) { return false; }
  /// Whether an item could not be read because the keyring is locked, rather than because none answered.
  [[nodiscard]] virtual bool fKeyringLocked() { return false; }
  /// Whether an item that the keyring was given could not be read because the keyring, though it answers,
  /// shows it nowhere, as when its collection is away.
  [[nodiscard]] virtual bool fKeyringMisses() { return false; }
  /// Asks again for what could not be read, as once the player has unlocked the keyring.
  virtual void retry() {}
};

}  // namespace purr
