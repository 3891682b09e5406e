#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/storage/FileCredentialStore.h"
#include "platform/storage/Keyring.h"

namespace purr {

/// Keeps secrets in a keyring when it answers, else in encrypted files. An item that the keyring holds but
/// will not give up reads as none, is locked, and cannot be removed, so it is there again once the keyring
/// is.
class KeyringCredentialStore final : public CredentialStore {
 public:
  /// Uses the desktop's keyring, in which each data directory has items of its own.
  explicit KeyringCredentialStore(const std::filesystem::path& dataDirectory);
  KeyringCredentialStore(const std::filesystem::path& dataDirectory, std::unique_ptr<Keyring> keyring);

  [[nodiscard]] Secret get(const std::string& item) override;
  bool set(const std::string& item, const Secret& secret) override;
  [[nodiscard]] bool fLocked(const std::string& item) override { return _locked.contains(item); }
  [[nodiscard]] bool fKeyringLocked() override { return _fKeyringLocked; }
  [[nodiscard]] bool fKeyringMisses() override { return _fKeyringMisses; }
  void retry() override;

 private:
  [[nodiscard]] bool isInKeyring(const std::string& item);
  [[nodiscard]] Secret readKeyring(const std::string& item);
  [[nodiscard]] bool writeKeyring(const std::string& item, const Secret& secret);

  FileCredentialStore _files;
  std::unique_ptr<Keyring> _keyring;
  std::map<std::string, Secret> _known;
  std::set<std::string> _locked;
  bool _fKeyringLocked = false;
  bool _fKeyringMisses = false;
};

}  // namespace purr
