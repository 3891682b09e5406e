#include "server/AssetFolder.h"

#include <algorithm>
#include <fstream>

namespace purr::server {
namespace {

namespace fs = std::filesystem;

/// True for "..", and so for every way out of a folder, as well as for hidden files.
bool hasDotPiece(const fs::path& path) {
  return std::any_of(path.begin(), path.end(),
                     [](const fs::path& piece) { return piece.native().starts_with('.'); });
}

}  // namespace

std::optional<std::string> AssetFolder::read(const std::string& path) const {
  if (path.starts_with('/') || path.find('\0') != std::string::npos || hasDotPiece(path)) return std::nullopt;

  // Checked again with links resolved, since a link may point anywhere.
  std::error_code error;
  const fs::path file = fs::canonical(_root / path, error);
  if (error) return std::nullopt;
  const fs::path inside = fs::relative(file, _root, error);
  if (error || inside.empty() || hasDotPiece(inside)) return std::nullopt;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace purr::server
