/*
 * Keeps one record per play, with the virtual time at which it is due to end. `poll` finishes the
 * playbacks that are due, and the queries read the same records. A sound counts as playing while
 * its weak reference to the playback holds.
 */
#include "support/app/RecordingSoundDevice.h"

#include "platform/assets/AssetFile.h"
#include "platform/audio/Playback.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Context.h"

namespace purr::test {

void RecordingSoundDevice::play(std::shared_ptr<const SoundClip> clip, Playback& playback) {
  const Seconds now = Context::current().scheduler().now();
  _records.push_back({{clip->url, assetName(clip->url), playback.volume(), playback.loops(), now},
                      playback,
                      now + clip->duration * (playback.loops() + 1.0)});
}

void RecordingSoundDevice::poll() {
  const Seconds now = Context::current().scheduler().now();
  std::vector<Weak<Playback>> ended;
  for (Record& record : _records) {
    if (!record.playback) continue;
    // Saved at each poll, because a playback that is gone can no longer be asked.
    record.sound.volume = record.playback->volume();
    if (hasReached(now, record.end)) ended.push_back(record.playback);
  }
  // Finished after the walk, since a sound started in response would add to `_records` during the
  // loop. One finish may also end another playback, hence the second check.
  for (const auto& playback : ended) {
    if (playback) playback->finish();
  }
}

std::vector<PlayedSound> RecordingSoundDevice::played() const {
  std::vector<PlayedSound> sounds;
  for (const Record& record : _records) {
    PlayedSound& sound = sounds.emplace_back(record.sound);
    sound.playing = static_cast<bool>(record.playback);
    // A sound that is over keeps the volume of the last poll that saw it.
    if (sound.playing) sound.volume = record.playback->volume();
  }
  return sounds;
}

std::vector<PlayedSound> RecordingSoundDevice::played(std::string_view name) const {
  std::vector<PlayedSound> sounds = played();
  std::erase_if(sounds, [name](const PlayedSound& sound) { return sound.name != name; });
  return sounds;
}

std::vector<std::string> RecordingSoundDevice::names() const {
  std::vector<std::string> names;
  names.reserve(_records.size());
  for (const Record& record : _records) names.push_back(record.sound.name);
  return names;
}

std::vector<std::string> RecordingSoundDevice::playing() const {
  std::vector<std::string> names;
  for (const Record& record : _records) {
    if (record.playback) names.push_back(record.sound.name);
  }
  return names;
}

void RecordingSoundDevice::clear() {
  std::erase_if(_records, [](const Record& record) { return !record.playback; });
}

}  // namespace purr::test
