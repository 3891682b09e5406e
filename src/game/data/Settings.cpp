#include "game/data/Settings.h"

#include "platform/core/Context.h"
#include "platform/storage/KeyValueStore.h"

namespace purr::game {
namespace {

/// Of the store, and of the one value in it.
constexpr std::string_view kName = "settings";

}  // namespace

Settings& Settings::inst() {
  return appState<Settings>();
}

void Settings::init() {
  loadFromObject(KeyValueStore(kName).get(kName));
}

void Settings::loadFromObject(const Json& object) {
  if (object.isNull()) return;
  fTapScratch = object["fTapScratch"].boolean();
  fMuteMusic = object["fMuteMusic"].boolean();
  fMuteSound = object["fMuteSound"].boolean();
  fNotify = object["fNotify"].boolean();
}

Json Settings::getObjectSave() const {
  return Json::object({{"fTapScratch", fTapScratch},
                       {"fMuteMusic", fMuteMusic},
                       {"fMuteSound", fMuteSound},
                       {"fNotify", fNotify}});
}

void Settings::flush() const {
  KeyValueStore store(kName);
  store.set(kName, getObjectSave());
  store.flush();
}

}  // namespace purr::game
