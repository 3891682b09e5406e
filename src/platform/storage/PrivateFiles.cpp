#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace purr {

namespace {

namespace fs = std::filesystem;

using File = Handle<std::FILE, std::fclose>;

void check(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> readPrivateFile(const fs::path& file) {
  // A link planted in the file's place would have the game read, and later set aside, another file.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0 && errno == ENOENT) return std::nullopt;
  check(descriptor >= 0);
  const File input(fdopen(descriptor, "rb"));
  if (!input) ::close(descriptor);
  struct stat status {};
  check(input && ::fstat(descriptor, &status) == 0);
  if (!S_ISREG(status.st_mode)) throw std::system_error(EINVAL, std::generic_category());
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  check(std::fread(bytes.data(), 1, bytes.size(), input.get()) == bytes.size());
  return bytes;
}

void replacePrivateFile(const fs::path& file, std::string_view bytes) {
  // The rename below replaces a link that stands in the file's place rather than writing through it.
  if (fs::create_directories(file.parent_path())) fs::permissions(file.parent_path(), fs::perms::owner_all);

  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());  // owner-only from its first moment
  check(descriptor >= 0);
  try {
    const File output(fdopen(descriptor, "wb"));
    check(output && std::fwrite(bytes.data(), 1, bytes.size(), output.get()) == bytes.size() &&
          std::fflush(output.get()) == 0 && fsync(descriptor) == 0);
    fs::rename(draft, file);
  } catch (const std::exception&) {
    std::remove(draft.c_str());
    throw;
  }
}

void setAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".corrupt";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.corrupt{}", file.string(), n);
  fs::rename(file, aside, error);
  if (error) {
    trace("{} cannot be read, nor set aside: {}", file.string(), error.message());
  } else {
    trace("{} cannot be read; it is now {}", file.string(), aside);
  }
}

}  // namespace purr
