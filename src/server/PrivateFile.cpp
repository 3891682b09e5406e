/*
 * Appends text to an owner-only file, making the missing folders above it first.
 */
#include "server/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "server/FileDescriptor.h"

namespace purr::server {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

[[noreturn]] void fail(int error) {
  throw std::system_error(error, std::generic_category());
}

}  // namespace

void makePrivateFolder(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  // mkdir makes one level only, so parents come first; a root, its own parent, ends the recursion.
  if (folder.has_parent_path() && folder.parent_path() != folder) makePrivateFolder(folder.parent_path());
  // EEXIST is no failure: another process may have made it since the check.
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail(errno);
}

void appendToPrivateFile(const fs::path& file, std::string_view text) {
  if (file.has_parent_path()) makePrivateFolder(file.parent_path());
  // A fifo or a device in its place would take the text somewhere else, or never.
  const FileDescriptor out = openPlainFile(file, O_WRONLY | O_CREAT | O_APPEND, kOwnerOnly);
  if (!out) fail(errno);
  // The mode given to open counts only for a new file; this narrows an existing one before the
  // text goes in.
  if (::fchmod(out.get(), kOwnerOnly) != 0 ||
      ::write(out.get(), text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    fail(errno);
  }
}

}  // namespace purr::server
