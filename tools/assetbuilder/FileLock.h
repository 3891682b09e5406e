#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace purr::tools {

/// Waits until nobody else holds the lock file, then holds it for its own life.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, &std::fclose};
};

}  // namespace purr::tools
