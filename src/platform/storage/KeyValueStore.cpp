#include "platform/storage/KeyValueStore.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/storage/Directories.h"
#include "platform/storage/PrivateFiles.h"

namespace purr {

KeyValueStore::KeyValueStore(std::string_view name)
    : _file(service<Directories>().data / fmt::format("{}.json", name)) {
  // One app at a time has the data folder, so whatever a write left here is from a run that was cut short.
  const std::filesystem::path file(_file);
  removeDrafts(file.parent_path(),
               [&file](std::string_view ours) { return ours == file.filename().string(); });
  try {
    const auto text = readPrivateFile(_file);
    if (!text) return;
    if (const auto stored = Json::parse(*text); stored && stored->isObject()) {
      _values = _written = *stored;
      return;
    }
  } catch (const std::exception& error) {
    trace("Cannot open {}: {}", _file, error.what());
  }
  setAside(_file);
}

bool KeyValueStore::flush() {
  if (_values == _written) return true;
  try {
    replacePrivateFile(_file, _values.dump());
  } catch (const std::exception& error) {
    trace("Cannot write {}: {}", _file, error.what());
    return false;
  }
  _written = _values;
  return true;
}

}  // namespace purr
