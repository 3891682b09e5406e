#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "server/FileDescriptor.h"

namespace purr::server {

/// An open file of the folder, read a piece at a time.
class AssetFile {
 public:
  AssetFile(FileDescriptor descriptor, std::uint64_t size)
      : _descriptor(std::move(descriptor)), _size(size) {}

  [[nodiscard]] std::uint64_t size() const { return _size; }
  /// Up to `length` bytes from `offset` on, fewer only at the end of the file or on a failure.
  [[nodiscard]] std::size_t read(std::uint64_t offset, char* into, std::size_t length) const;
  /// The open file, for whoever sends it on.
  [[nodiscard]] FileDescriptor release() && { return std::move(_descriptor); }

 private:
  FileDescriptor _descriptor;
  std::uint64_t _size;
};

/// The files that the asset host may hand out: those inside one folder, dot-files excepted.
class AssetFolder {
 public:
  explicit AssetFolder(std::filesystem::path root) : _root(std::move(root)) {}

  /// The plain file at a path such as "sounds/shared/swish.mp3", or nothing.
  [[nodiscard]] std::optional<AssetFile> open(const std::string& path) const;
  /// Its bytes, all at once.
  [[nodiscard]] std::optional<std::string> read(const std::string& path) const;

 private:
  std::filesystem::path _root;
};

}  // namespace purr::server
