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
  /// Stores the item at once; none removes it. A failure is logged and keeps what was there.
  virtual void set(const std::string& item, const Secret& secret) = 0;
};

}  // namespace purr
