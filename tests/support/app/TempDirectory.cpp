/*
 * Makes a uniquely named directory, mkdtemp filling in the X's in place, and swallows removal
 * errors, as a destructor should not throw.
 */
#include "support/app/TempDirectory.h"

#include <cstdlib>
#include <system_error>

namespace purr::test {

TempDirectory::TempDirectory() {
  std::string pattern = std::filesystem::temp_directory_path() / "purrvana-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace purr::test
