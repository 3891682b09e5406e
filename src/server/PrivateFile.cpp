#include "server/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace purr::server {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

struct Descriptor {
  int fd;

  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void fail(int error) {
  throw std::system_error(error, std::generic_category());
}

}  // namespace

void makePrivateFolder(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  if (folder.has_parent_path() && folder.parent_path() != folder) makePrivateFolder(folder.parent_path());
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail(errno);
}

void appendToPrivateFile(const fs::path& file, std::string_view text) {
  if (file.has_parent_path()) makePrivateFolder(file.parent_path());
  const Descriptor out{
      ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kOwnerOnly)};
  if (out.fd < 0) fail(errno);
  struct stat status {};
  if (::fstat(out.fd, &status) != 0) fail(errno);
  // A fifo or a device in its place would take the text somewhere else, or never.
  if (!S_ISREG(status.st_mode)) fail(EINVAL);
  if (::fchmod(out.fd, kOwnerOnly) != 0 ||
      ::write(out.fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    fail(errno);
  }
}

}  // namespace purr::server
