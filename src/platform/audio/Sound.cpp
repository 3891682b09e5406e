/*
 * Lets a sound be played before its file is there. Copies of a Sound share one Source, which is
 * waiting, ready or failed. While it waits, playings are kept in a list; settle then starts them
 * or, without a clip, disposes of them. The app owns each playing, so it can outlast both the
 * Sound and the channel.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Reader.h"
#include "platform/audio/Playback.h"
#include "platform/audio/SoundDevice.h"
#include "platform/core/Log.h"
#include "platform/net/Fetch.h"

namespace purr {

struct Sound::Source {
  /// Ends the wait; a null clip is a failure.
  void settle(std::shared_ptr<const SoundClip> arrived) {
    clip = std::move(arrived);
    // Cleared before the loop, or start would put each playing back in the list.
    arriving = false;
    for (const auto& playback : std::exchange(waiting, {})) {
      if (playback) start(*playback);
    }
  }

  void start(Playback& playback) {
    if (arriving) {
      waiting.emplace_back(playback);
    } else if (clip) {
      service<SoundDevice>().play(clip, playback);
    } else {
      playback.dispose();
    }
  }

  std::shared_ptr<const SoundClip> clip;
  bool arriving = true;
  std::vector<Weak<Playback>> waiting;
};

Sound::Sound(std::shared_ptr<const SoundClip> clip) : _source(std::make_shared<Source>()) {
  _source->settle(std::move(clip));
}

Sound Sound::stream(const std::string& url) {
  Sound sound;
  // The callbacks below hold the source too, so the load can settle even when every copy of the
  // Sound is gone.
  const auto source = sound._source = std::make_shared<Source>();
  fetch(
      url, appOwner(), [url](std::string mp3) { return Mp3Reader::clipOf(url, std::move(mp3)); },
      [source](std::shared_ptr<const SoundClip> clip) { source->settle(std::move(clip)); },
      [source](const AssetError& error) {
        logLine(error.text());
        source->settle(nullptr);
      });
  return sound;
}

SoundChannel Sound::play(int loops, double volume) const {
  // An app that is shutting down can own nothing new.
  if (!_source || appOwner().disposed()) return {};
  auto& playback = appOwner().own<Playback>(loops, volume);
  // Made before the start, because a failed source disposes of the playback at once.
  SoundChannel channel(playback);
  _source->start(playback);
  return channel;
}

}  // namespace purr
