#include "assetbuilder/FileLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace purr::tools {

FileLock::FileLock(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  _file.reset(std::fopen(file.c_str(), "ae"));  // "e": programs that a job starts do not inherit the lock
  if (!_file || flock(fileno(_file.get()), LOCK_EX) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
  }
}

}  // namespace purr::tools
