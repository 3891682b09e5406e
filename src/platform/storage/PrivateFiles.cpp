/*
 * Reads whole files and replaces them with owner-only ones in such a way that a half-written file
 * never bears the real name. New bytes go to a randomly named draft in the same folder, which is
 * then renamed over the file; removeDrafts clears the drafts whose write never got that far.
 * Failures of a read travel as system errors that carry errno, from which fUnusable tells whether
 * setAside is the remedy or a later try.
 */
#include "platform/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace purr {

namespace {

namespace fs = std::filesystem;

using File = Handle<std::FILE, std::fclose>;

/// What a draft's name adds to its file's: mkstemp replaces the X's.
constexpr std::string_view kDraftPattern = ".XXXXXX";

// Reads errno, so it must follow the failed call before another call can change it.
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
  // Without a stream nothing else owns the descriptor; with one, the stream closes it.
  if (!input) ::close(descriptor);
  struct stat status {};
  check(input && ::fstat(descriptor, &status) == 0);
  // A folder or a pipe can be opened for reading, and O_NONBLOCK keeps a pipe from waiting for a
  // writer, so the kind is checked here. EINVAL is among the codes that fUnusable accepts.
  if (!S_ISREG(status.st_mode)) throw std::system_error(EINVAL, std::generic_category());
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  check(std::fread(bytes.data(), 1, bytes.size(), input.get()) == bytes.size());
  return bytes;
}

void replacePrivateFile(const fs::path& file, std::string_view bytes) {
  // The rename below replaces a link that stands in the file's place rather than writing through it.
  if (fs::create_directories(file.parent_path())) fs::permissions(file.parent_path(), fs::perms::owner_all);

  // The draft stays in the file's own folder because a rename is atomic only within one file
  // system.
  std::string draft = file.string() + std::string(kDraftPattern);
  const int descriptor = mkstemp(draft.data());  // owner-only from its first moment
  check(descriptor >= 0);
  try {
    const File output(fdopen(descriptor, "wb"));
    // The order matters: fflush hands the stream's buffer to the system and fsync sends it to the
    // disk, both before the rename. Otherwise a crash could leave the real name on incomplete
    // content.
    check(output && std::fwrite(bytes.data(), 1, bytes.size(), output.get()) == bytes.size() &&
          std::fflush(output.get()) == 0 && fsync(descriptor) == 0);
    fs::rename(draft, file);
  } catch (const std::exception&) {
    std::remove(draft.c_str());
    throw;
  }
}

bool fUnusable(const std::exception& error) {
  const auto* failure = dynamic_cast<const std::system_error*>(&error);
  if (!failure || failure->code().category() != std::generic_category()) return false;
  // A link refused by O_NOFOLLOW, or no plain file.
  const int code = failure->code().value();
  return code == ELOOP || code == EINVAL || code == EISDIR;
}

void removeDrafts(const fs::path& folder, const std::function<bool(std::string_view)>& fOurs) {
  // A folder that does not exist yet sets the error and gives an empty iteration.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Where the draft's suffix would start: key.a1B2c3 has 10 characters and the pattern 7, so dot
    // is 3 and fOurs is asked about key. A name of 7 characters or fewer gives 0 and is skipped.
    const std::size_t dot = name.size() - std::min(name.size(), kDraftPattern.size());
    if (dot == 0 || name[dot] != '.' || !fOurs(std::string_view(name).substr(0, dot))) continue;
    const bool fDraft = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                                    [](unsigned char c) { return std::isalnum(c) != 0; });
    std::error_code ignored;
    if (fDraft && fs::remove(entry.path(), ignored)) trace("Removed {}, left by a write cut short", name);
  }
}

void setAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".corrupt";
  // Earlier casualties are kept: the names tried are .corrupt, .corrupt2, .corrupt3 and so on.
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.corrupt{}", file.string(), n);
  fs::rename(file, aside, error);
  if (error) {
    trace("{} cannot be read, nor set aside: {}", file.string(), error.message());
  } else {
    trace("{} cannot be read; it is now {}", file.string(), aside);
  }
}

}  // namespace purr
