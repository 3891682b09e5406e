/*
 * Takes an exclusive lock on the data folder itself, with no lock file. The directory handle in
 * _folder carries the lock, so it must stay open.
 */
#include "platform/storage/DataFolderLock.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace purr {

namespace fs = std::filesystem;

DataFolderLock::DataFolderLock(const fs::path& folder) {
  std::error_code error;
  // False for a folder that was there already, whose permissions are left alone. A failed creation
  // shows at opendir.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  _folder.reset(opendir(folder.c_str()));
  if (!_folder || access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error(fmt::format(
        "Cannot write to the data folder {}: make it a folder that you may write to", folder.string()));
  }
  // A file system that has no locks is no reason not to start.
  if (flock(dirfd(_folder.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("Another copy is already running on the data folder {}: play that one, or close it",
                    folder.string()));
  }
}

}  // namespace purr
