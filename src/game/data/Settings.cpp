/*
 * Keeps four player switches in a key-value store as one JSON object. `init` opens the store,
 * loads the switches and keeps a snapshot; the destructor compares against it and writes only on a
 * difference.
 */
#include "game/data/Settings.h"

#include "platform/core/Context.h"

namespace purr::game {
namespace {

/// Of the store, and of the one value in it.
constexpr std::string_view kName = "settings";

}  // namespace

Settings::~Settings() {
  if (getObjectSave() != _loaded) flush();
}

Settings& Settings::inst() {
  return appState<Settings>();
}

void Settings::init() {
  loadFromObject(_store.emplace(kName).get(kName));
  // Taken after loading, so defaults that stood in for an empty store count as unchanged.
  _loaded = getObjectSave();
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
  // Without `init` there is no store, so the destructor's call ends here.
  if (!_store) return;
  _store->set(kName, getObjectSave());
  _store->flush();
}

}  // namespace purr::game
