/*
 * Reads, writes and lists files for the rest of the builder. Writing goes through a hidden draft
 * beside the target, and the listing skips hidden names, so a draft left behind is not taken for a
 * source.
 */
#include "assetbuilder/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "assetbuilder/SourceError.h"

namespace purr::tools {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void replaceFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The draft shares the target's folder, so the rename stays within one file system and can swap
  // the file in one step.
  const fs::path draft = file.parent_path() / ("." + file.filename().string() + ".part");
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk may show only here. The check has to follow it
  // and precede the rename.
  out.close();
  if (!out) throw std::runtime_error(file.string() + ": cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry);
  }
  // Directories are walked in no fixed order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace purr::tools
