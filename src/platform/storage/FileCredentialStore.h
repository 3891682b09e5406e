#pragma once

#include <filesystem>

#include "platform/storage/CredentialStore.h"

namespace purr {

/// Keeps each secret encrypted in a file that only its owner can read. The random key is another such
/// file, so this guards against other users and stray copies, not against programs the owner runs.
class FileCredentialStore final : public CredentialStore {
 public:
  explicit FileCredentialStore(const std::filesystem::path& dataDirectory);

  [[nodiscard]] Secret get(const std::string& item) override;
  void set(const std::string& item, const Secret& secret) override;

 private:
  [[nodiscard]] std::filesystem::path fileOf(const std::string& item) const;

  std::filesystem::path _folder;
};

}  // namespace purr
