/*
 * Turns a requested path into an open file below the root folder. The path is checked twice, first
 * as text and then with its links resolved, before anything is opened. The resulting AssetFile
 * reads by offset, and the folder's own read uses it to fetch a whole file.
 */
#include "server/AssetFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace purr::server {
namespace {

namespace fs = std::filesystem;

/// True for "..", and so for every way out of a folder, as well as for hidden files.
bool hasDotPiece(const fs::path& path) {
  return std::any_of(path.begin(), path.end(),
                     [](const fs::path& piece) { return piece.native().starts_with('.'); });
}

}  // namespace

std::size_t AssetFile::read(std::uint64_t offset, char* into, std::size_t length) const {
  std::size_t done = 0;
  // One pread may return fewer bytes than asked, so the loop goes on until the length is met, the
  // file ends (0) or a read fails (-1).
  while (done < length) {
    const ssize_t got =
        ::pread(_descriptor.get(), into + done, length - done, static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::optional<AssetFile> AssetFolder::open(const std::string& path) const {
  // A leading slash would make `_root / path` drop the root, and a NUL would cut the name short at
  // the system call.
  if (path.starts_with('/') || path.find('\0') != std::string::npos || hasDotPiece(path)) return std::nullopt;

  // Checked again with links resolved, since a link may point anywhere.
  std::error_code error;
  const fs::path file = fs::canonical(_root / path, error);
  if (error) return std::nullopt;
  // The root itself comes out as ".", which the dot check refuses too.
  const fs::path inside = fs::relative(file, _root, error);
  if (error || inside.empty() || hasDotPiece(inside)) return std::nullopt;

  FileDescriptor descriptor = openPlainFile(file, O_RDONLY);
  // The size is taken from the open descriptor, so it belongs to this very file even if the name
  // is replaced meanwhile.
  struct stat status {};
  if (!descriptor || ::fstat(descriptor.get(), &status) != 0) return std::nullopt;
  return AssetFile(std::move(descriptor), static_cast<std::uint64_t>(status.st_size));
}

std::optional<std::string> AssetFolder::read(const std::string& path) const {
  const auto file = open(path);
  if (!file) return std::nullopt;
  std::string bytes(file->size(), '\0');
  if (file->read(0, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace purr::server
