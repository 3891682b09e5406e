#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace purr::server {

/// The files that the asset host may hand out: those inside one folder, dot-files excepted.
class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root) : _root(std::move(root)) {}

  /// The bytes of the file at a path such as "sounds/shared/swish.mp3", or nothing.
  [[nodiscard]] std::optional<std::string> read(const std::string& path) const;

 private:
  std::filesystem::path _root;
};

}  // namespace purr::server
