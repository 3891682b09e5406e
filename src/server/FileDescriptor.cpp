#include "server/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace purr::server {

FileDescriptor::~FileDescriptor() {
  if (_fd >= 0) ::close(_fd);
}

FileDescriptor openPlainFile(const std::filesystem::path& file, int flags, mode_t mode) {
  // Non-blocking, so that a fifo planted there cannot hold the open up.
  FileDescriptor opened(::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode));
  if (!opened) return opened;
  struct stat status {};
  const int error = ::fstat(opened.get(), &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
  if (error == 0) return opened;
  opened = FileDescriptor();
  errno = error;  // closing may have changed it
  return opened;
}

}  // namespace purr::server
