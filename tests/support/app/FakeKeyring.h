#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/storage/Keyring.h"

namespace purr::test {

/// What a keyring holds, outliving the runs of the app; the test locks it or takes its service away.
struct Vault {
  std::map<std::string, std::optional<std::string>> items;
  bool locked = false;
  bool absent = false;
};

/// Answers as the desktop's does: a locked one still tells whether it holds an item.
struct FakeKeyring final : Keyring {
  explicit FakeKeyring(Vault& shared) : vault(shared) {}

  std::optional<std::string> read(const std::string& item) override {
    reachable();
    const auto held = vault.items.find(item);
    if (held == vault.items.end() || !held->second) return std::nullopt;
    if (vault.locked) throw KeyringLocked("locked");
    return held->second;
  }
  void write(const std::string& item, const std::optional<std::string>& secret) override {
    reachable();
    if (vault.locked) throw KeyringLocked("locked");
    vault.items[item] = secret;
  }
  void reachable() const {
    if (vault.absent) throw std::runtime_error("no service");
  }

  Vault& vault;
};

}  // namespace purr::test
