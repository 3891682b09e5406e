/*
 * Works out the data and cache folders from the environment and creates neither. An unset, empty
 * or relative variable gives way to a default under the home directory, which comes from HOME or
 * else from the user database.
 */
#include "platform/storage/Directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace purr {

namespace {

namespace fs = std::filesystem;

/// Empty when the variable is unset or relative, which counts as unset.
fs::path pathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path(value).is_absolute() ? value : "";
}

fs::path home() {
  if (fs::path set = pathIn("HOME"); !set.empty()) return set;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("cannot find the home directory; set HOME");
}

fs::path baseDirectory(const char* variable, const char* defaultUnderHome) {
  const fs::path set = pathIn(variable);
  // With HOME=/home/u and XDG_CACHE_HOME unset, an app named x gets /home/u/.cache/x. A variable
  // that is set spares the call to home(), which can throw.
  return set.empty() ? home() / defaultUnderHome : set;
}

}  // namespace

Directories Directories::fromEnvironment(std::string_view app) {
  return {baseDirectory("XDG_DATA_HOME", ".local/share") / app,
          baseDirectory("XDG_CACHE_HOME", ".cache") / app};
}

}  // namespace purr
