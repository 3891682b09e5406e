/*
 * Looks on the disk at each call; the error code makes a failed lookup count as no file instead of
 * throwing.
 */
#include "game/GuestFile.h"

#include "platform/core/Context.h"
#include "platform/storage/Directories.h"

namespace purr::game {

bool GuestFile::fHasFile() {
  std::error_code unreadable;
  return std::filesystem::exists(service<Directories>().cache / "tamblewick/noddery.txt", unreadable);
}

}  // namespace purr::game
