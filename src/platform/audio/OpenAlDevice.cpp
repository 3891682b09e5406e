/*
 * Splits playing between two threads that share one Cue per sound. On the game's thread, play
 * fills a cue and hands it to the feeder, which turns it into a Track and advances it until it is
 * stopped or has ended. Through the cue's atomics, poll sends volumes and stops out and learns of
 * ends. The mixer is opened, used and closed on the feeder's thread.
 */
#include "platform/audio/OpenAlDevice.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/Mixer.h"
#include "platform/audio/Playback.h"
#include "platform/audio/Voice.h"
#include "platform/core/Log.h"

namespace purr {

namespace {

using Clock = std::chrono::steady_clock;

// A voice queues up to six buffers of 4096 frames, about 0.56 s at 44100 Hz, so a wait this long
// leaves ample time to refill.
constexpr auto kFeedPeriod = 15ms;

/// One playing of a clip, as the game's thread and the feeder share it.
struct Cue {
  // The clip and the loop count are set before the cue is handed over and then stay as they are,
  // so they need no atomics.
  std::shared_ptr<const SoundClip> clip;
  int loops = 0;
  std::atomic<double> volume = 1;
  std::atomic<bool> stopped = false;
  std::atomic<bool> ended = false;
};

/// A cue on the feeder's thread. One that has no voice passes in silence and takes its usual time.
class Track {
 public:
  Track(std::shared_ptr<Cue> cue, bool audible) : _cue(std::move(cue)) {
    try {
      if (audible) _voice.emplace(_cue->clip, _cue->loops);
    } catch (const std::exception& error) {
      trace("Cannot play {}: {}", _cue->clip->url, error.what());
    }
  }

  /// False once it is over.
  bool advance() {
    if (_cue->stopped) return false;
    // Without a voice, a 2 s clip with 2 loops ends after 6 s. Adding 1.0 and not 1 keeps the
    // largest loop count from overflowing an int.
    _cue->ended = _voice ? !_voice->feed(_cue->volume)
                         : Clock::now() - _start >= _cue->clip->duration * (_cue->loops + 1.0);
    return !_cue->ended;
  }

 private:
  std::shared_ptr<Cue> _cue;
  std::optional<Voice> _voice;
  Clock::time_point _start = Clock::now();
};

}  // namespace

struct OpenAlDevice::Playing {
  Weak<Playback> playback;
  std::shared_ptr<Cue> cue;
};

/// The thread that makes every OpenAL and decoder call.
class OpenAlDevice::Feeder {
 public:
  explicit Feeder(Opener open)
      : _thread([this, open = std::move(open)](const std::stop_token& stop) { run(open, stop); }) {}

  void add(std::shared_ptr<Cue> cue) {
    const std::scoped_lock lock(_mutex);
    _new.push_back(std::move(cue));
    _wake.notify_one();
  }

 private:
  void run(const Opener& open, const std::stop_token& stop) {
    // Declared before the tracks so that it outlives their voices.
    std::unique_ptr<Mixer> mixer;
    try {
      mixer = open();
    } catch (const std::exception& error) {
      trace("Playing without sound: {}", error.what());
    }

    std::list<Track> tracks;
    while (!stop.stop_requested()) {
      for (auto& cue : awaitWork(stop, tracks.empty())) tracks.emplace_back(std::move(cue), mixer != nullptr);
      tracks.remove_if([](Track& track) { return !track.advance(); });
    }
  }

  std::vector<std::shared_ptr<Cue>> awaitWork(const std::stop_token& stop, bool idle) {
    std::unique_lock lock(_mutex);
    const auto hasNew = [this] { return !_new.empty(); };
    if (idle) {
      // A stop request ends this wait as well, so an idle feeder can still be joined.
      _wake.wait(lock, stop, hasNew);
    } else {
      _wake.wait_for(lock, stop, kFeedPeriod, hasNew);
    }
    return std::exchange(_new, {});
  }

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::vector<std::shared_ptr<Cue>> _new;
  // Last, so that what run uses exists before the thread starts and is destroyed only after it is
  // joined.
  std::jthread _thread;
};

OpenAlDevice::OpenAlDevice() : OpenAlDevice([] { return std::make_unique<Mixer>(); }) {}

OpenAlDevice::OpenAlDevice(Opener open) : _feeder(std::make_unique<Feeder>(std::move(open))) {}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::play(std::shared_ptr<const SoundClip> clip, Playback& playback) {
  const auto cue = std::make_shared<Cue>();
  cue->clip = std::move(clip);
  cue->loops = playback.loops();
  cue->volume = playback.volume();
  _playing.push_back({playback, cue});
  _feeder->add(cue);
}

void OpenAlDevice::poll() {
  // Gathered first, because finishing a sound may lead to play, which adds to _playing and would
  // upset the loop over it.
  std::vector<Weak<Playback>> ended;
  for (const auto& [playback, cue] : _playing) {
    if (!playback) {
      cue->stopped = true;
    } else if (cue->ended) {
      ended.push_back(playback);
    } else {
      cue->volume = playback->volume();
    }
  }
  std::erase_if(_playing, [](const Playing& playing) { return !playing.playback; });

  // Last, because a sound that finishes may start or stop others.
  for (const auto& playback : ended) {
    if (playback) playback->finish();
  }
}

}  // namespace purr
