#pragma once

#include <sys/types.h>

#include <filesystem>
#include <utility>

namespace purr::server {

/// Owns an open file descriptor and closes it when it goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : _fd(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    FileDescriptor(std::move(other)).swap(*this);
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  [[nodiscard]] int get() const { return _fd; }
  [[nodiscard]] explicit operator bool() const { return _fd >= 0; }
  /// Hands the descriptor over to whoever will close it.
  [[nodiscard]] int release() { return std::exchange(_fd, -1); }
  void swap(FileDescriptor& other) noexcept { std::swap(_fd, other._fd); }

 private:
  int _fd = -1;
};

/// Opens a plain file without following a link in its place. On failure, or when a fifo, a device or a
/// folder stands there, it is empty and `errno` says why.
[[nodiscard]] FileDescriptor openPlainFile(const std::filesystem::path& file, int flags, mode_t mode = 0);

}  // namespace purr::server
