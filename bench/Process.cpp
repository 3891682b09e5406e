/*
 * Starts a sibling program with its standard error on a pipe, and reads that pipe to learn how far
 * the program has come. The object owns both the child and the reading end, and its destructor
 * kills, reaps and closes.
 */
#include "Process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace purr::bench {
namespace {

constexpr int kSilenceLimitMs = 30'000;

}  // namespace

Process::Process(const std::string& program) {
  std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
  std::array<int, 2> ends{};
  // Close-on-exec keeps the pipe's own descriptors out of the child. The copy that adddup2 makes
  // does not carry the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  _errors = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const std::array<char*, 2> arguments{path.data(), nullptr};
  const int error = posix_spawn(&_id, path.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, the child's death would not show up as the end of the
  // pipe.
  close(ends[1]);
  if (error == 0) return;
  // The destructor does not run for an object whose constructor throws.
  close(_errors);
  throw std::runtime_error("Cannot start " + path);
}

Process::~Process() {
  kill(_id, SIGKILL);
  waitpid(_id, nullptr, 0);
  close(_errors);
}

void Process::awaitLine(const std::string& line) {
  std::string heard;
  std::array<char, 4096> chunk{};
  pollfd watched{_errors, POLLIN, 0};
  // The search covers all text so far, because a line can arrive split over two reads.
  while (heard.find(line + '\n') == std::string::npos) {
    // Silence counts as the end of the pipe, as both give 0. The limit starts anew with each
    // chunk.
    const ssize_t size =
        poll(&watched, 1, kSilenceLimitMs) > 0 ? read(_errors, chunk.data(), chunk.size()) : 0;
    if (size <= 0) throw std::runtime_error(fmt::format("Waited in vain for \"{}\" after:\n{}", line, heard));
    heard.append(chunk.data(), size);
  }
}

}  // namespace purr::bench
