/*
 * Has the external program abc2midi turn a score into MIDI and returns the bytes. One temporary
 * file receives the tune and a second the program's standard output; the child reaches both
 * through descriptors it inherits. midiOf() waits for the child, searches the log for complaints
 * and then reads the tune.
 */
#include "assetbuilder/sound/Midi.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <system_error>

#include "assetbuilder/Files.h"
#include "assetbuilder/Handle.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

using TemporaryFile = Handle<std::FILE, std::fclose>;

// The system deletes the file once it is closed, so an exception leaves nothing behind on disk.
TemporaryFile temporaryFile() {
  TemporaryFile file(std::tmpfile());
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
  return file;
}

/// The only name that a temporary file has; a program that we start inherits it.
std::string pathOf(const TemporaryFile& file) {
  return fmt::format("/dev/fd/{}", fileno(file.get()));
}

/// Whether abc2midi ended well. What it prints goes to `log`.
bool convert(std::string score, std::string target, const TemporaryFile& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const Handle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> actionsGuard(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(log.get()), STDOUT_FILENO);

  std::string program = "abc2midi";
  std::string option = "-o";
  // The argument list needs writable char pointers, hence the strings taken by value, and a null
  // pointer to end it.
  const std::array<char*, 5> arguments{program.data(), score.data(), option.data(), target.data(), nullptr};
  pid_t child = 0;
  // The call returns its error number instead of setting errno.
  if (const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ)) {
    throw std::system_error(error, std::generic_category(), "cannot run abc2midi");
  }
  int status = 0;
  // Zero means a normal exit with code 0; another code or death by a signal counts as failure.
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::string midiOf(const std::filesystem::path& score) {
  if (!std::filesystem::exists(score)) throw SourceError(score, "is missing");
  const TemporaryFile midi = temporaryFile();
  const TemporaryFile log = temporaryFile();
  const bool endedWell = convert(std::filesystem::absolute(score), pathOf(midi), log);

  // It guesses its way past most mistakes and still reports success.
  std::istringstream lines(readFile(pathOf(log)));
  // Searched before the exit status is checked, so that the program's own complaint is reported
  // rather than the general one below.
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw SourceError(score, line);
  }
  std::string bytes = readFile(pathOf(midi));
  if (!endedWell || bytes.empty()) throw SourceError(score, "abc2midi made no tune of it");
  return bytes;
}

}  // namespace purr::tools
