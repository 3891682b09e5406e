/*
 * Keeps the channels of named sounds in a map, from which stopSound takes them and which
 * fPlayingScratch reads. The mute setting is read when a sound starts, so muting later does not by
 * itself stop one that runs.
 */
#include "game/helpers/SoundMan.h"

#include <algorithm>
#include <array>

#include "game/data/GameCurrent.h"
#include "game/data/Settings.h"
#include "game/helpers/GameLoader.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace purr::game {

namespace {

constexpr std::array kScratchSounds{"scratch1", "scratch2", "scratch3"};

}  // namespace

SoundMan& SoundMan::inst() {
  return appState<SoundMan>();
}

void SoundMan::playSound(const Sound& sound, const std::string& name, double volume, int loop) {
  // When muted, no record is added, so a later stopSound for that name may just trace its warning.
  if (!Settings::inst().fMuteSound) _mpname_channel[name] = sound.play(loop, volume);
}

void SoundMan::stopSound(const std::string& name) {
  if (const auto record = _mpname_channel.extract(name)) {
    record.mapped().stop();
  } else {
    trace("warning, stopping sound not playing");
  }
}

void SoundMan::playExternalSound(const Sound& sound, double volume) {
  if (!Settings::inst().fMuteSound) sound.play(0, volume);
}

void SoundMan::playScratch() {
  if (GameLoader* loader = GameCurrent::loaderGame()) {
    loader->playSound(kScratchSounds.at(chance().integer(0, kScratchSounds.size())), {}, 0s, Sound::kForever);
  }
}

void SoundMan::stopScratch() {
  // Which one was picked is not kept, so all three are tried, and a name without a record traces a
  // warning.
  for (const char* name : kScratchSounds) stopSound(name);
}

bool SoundMan::fPlayingScratch() const {
  return std::ranges::any_of(kScratchSounds,
                             [this](const char* name) { return _mpname_channel.contains(name); });
}

}  // namespace purr::game
