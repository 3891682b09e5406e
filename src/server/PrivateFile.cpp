#include "server/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace purr::server {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

struct Descriptor {
  int fd;

  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

void appendToPrivateFile(const std::filesystem::path& file, std::string_view text) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Descriptor out{::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly)};
  if (out.fd < 0 || ::fchmod(out.fd, kOwnerOnly) != 0 ||
      ::write(out.fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace purr::server
