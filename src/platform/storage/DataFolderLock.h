#pragma once

#include <dirent.h>

#include <filesystem>

#include "platform/core/Handle.h"

namespace purr {

/// Keeps the data folder for one running app, since two would overwrite each other's stored account.
/// The lock ends with the process, however that ends.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws one clear line when it cannot be written or is in use.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  Handle<DIR, closedir> _folder;
};

}  // namespace purr
