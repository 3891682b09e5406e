/*
 * Plays one clip through an OpenAL source fed from a ring of buffers. Each feed takes back the
 * buffers already heard, refills them from the decoder and starts the source if it is not playing.
 * It has to be called until it returns false, and often enough that the queue does not run dry, or
 * there is a gap.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <stdexcept>

namespace purr {

namespace {

constexpr std::size_t kBufferFrames = 4096;
constexpr double kMaxVolume = 16;

int query(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

Voice::Voice(std::shared_ptr<const SoundClip> clip, int loops) : _reader(std::move(clip)), _loopsLeft(loops) {
  alGenSources(1, &_source);
  if (_source == 0) throw std::runtime_error("too many sounds at once");
  alGenBuffers(kBuffers, _buffers.data());
  // The default limit of 1 would cut off louder volumes.
  alSourcef(_source, AL_MAX_GAIN, static_cast<float>(kMaxVolume));
  // Left goes to the left and right to the right, with no virtual room between.
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  // The source goes first, since OpenAL does not delete a buffer that is still queued.
  alDeleteSources(1, &_source);
  alDeleteBuffers(kBuffers, _buffers.data());
}

bool Voice::feed(double volume) {
  alSourcef(_source, AL_GAIN, static_cast<float>(std::min(volume, kMaxVolume)));

  // Asked first: a source that stops later on still holds heard buffers, which a restart would repeat.
  const bool sounding = query(_source, AL_SOURCE_STATE) == AL_PLAYING;
  std::array<ALuint, kBuffers> heard{};
  if (const int count = query(_source, AL_BUFFERS_PROCESSED))
    alSourceUnqueueBuffers(_source, count, heard.data());

  int queued = query(_source, AL_BUFFERS_QUEUED);
  // Buffers come back in the order they were queued, so the next in turn is free whenever fewer
  // than six are queued.
  for (; queued < kBuffers && enqueue(_buffers.at(_next)); ++queued) _next = (_next + 1) % kBuffers;
  if (!sounding && queued > 0) alSourcePlay(_source);
  return queued > 0;
}

bool Voice::enqueue(unsigned buffer) {
  std::array<std::int16_t, kBufferFrames * Mp3Reader::kChannels> samples{};
  std::size_t filled = _reader.read(samples);
  // A clip of 1000 frames with 9 loops fills the 4096 with four whole runs and 96 frames of a
  // fifth, leaving 5 loops.
  while (filled < samples.size() && _loopsLeft > 0) {
    _reader.rewind();
    const std::size_t more = _reader.read(std::span(samples).subspan(filled));
    // A run that gives nothing ends the looping, which could otherwise go round without filling
    // anything.
    _loopsLeft = more == 0 ? 0 : _loopsLeft - 1;
    filled += more;
  }
  if (filled == 0) return false;

  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(filled * sizeof(samples[0])),
               _reader.rate());
  alSourceQueueBuffers(_source, 1, &buffer);
  return true;
}

}  // namespace purr
