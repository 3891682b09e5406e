#pragma once

#include <filesystem>

#include "platform/storage/CredentialStore.h"

namespace purr {

/// Keeps each secret encrypted in a file that only its owner can read. The random key is another such file
/// in the same folder, so other users cannot read a secret, nor can whoever has a sealed file without the
/// key; but a copy of the whole folder opens it, and so does any program that the owner runs.
class FileCredentialStore final : public CredentialStore {
 public:
  explicit FileCredentialStore(const std::filesystem::path& dataDirectory);

  [[nodiscard]] Secret get(const std::string& item) override;
  bool set(const std::string& item, const Secret& secret) override;

 private:
  [[nodiscard]] std::filesystem::path fileOf(const std::string& item) const;

  std::filesystem::path _folder;
};

}  // namespace purr
