#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/storage/CredentialStore.h"

namespace purr {

/// Keeps each secret encrypted in a file that only its owner can read. The random key is another such file
/// in the same folder, so other users cannot read a secret, nor can whoever has a sealed file without the
/// key; but a copy of the whole folder opens it, and so does any program that the owner runs.
class FileCredentialStore final : public CredentialStore {
 public:
  /// Reads a file's bytes, none when there is no such file, and throws when it cannot be read.
  using Reader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

  /// `read` reads the files, as `readPrivateFile` does unless a test tells a failure that it cannot make.
  explicit FileCredentialStore(const std::filesystem::path& dataDirectory, Reader read = {});

  [[nodiscard]] Secret get(const std::string& item) override;
  bool set(const std::string& item, const Secret& secret) override;

 private:
  [[nodiscard]] std::filesystem::path fileOf(const std::string& item) const;

  std::filesystem::path _folder;
  Reader _read;
};

}  // namespace purr
