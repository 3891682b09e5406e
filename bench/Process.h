#pragma once

#include <sys/types.h>

#include <string>

namespace purr::bench {

/// A program from this one's folder, which runs for as long as the object lives.
class Process {
 public:
  explicit Process(const std::string& program);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  [[nodiscard]] pid_t id() const { return _id; }
  /// Returns once it has written that line to its standard error. Throws when it ends or falls silent first.
  void awaitLine(const std::string& line);

 private:
  pid_t _id = 0;
  int _errors = -1;
};

}  // namespace purr::bench
