/*
 * Passes each operation on through a weak reference; when that is empty, because the playing is
 * over or there never was one, nothing happens.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/Playback.h"

namespace purr {

SoundChannel::SoundChannel(Playback& playback) : _playback(playback) {}

void SoundChannel::stop() const {
  if (_playback) _playback->dispose();
}

void SoundChannel::setVolume(double volume) const {
  if (_playback) _playback->setVolume(volume);
}

void SoundChannel::onComplete(Lifetime owner, Callback callback) const {
  if (_playback) _playback->complete.connect(std::move(owner), std::move(callback));
}

}  // namespace purr
