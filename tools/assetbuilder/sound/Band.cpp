/*
 * Renders MIDI bytes to stereo samples with FluidSynth and works out where the music ends. The
 * player is attached to the synthesiser, so asking that for audio is what moves the piece forward.
 * perform therefore records one block first, reads the piece's length and tempo, and then records
 * the rest with time for the last notes to fade.
 */
#include "assetbuilder/sound/Band.h"

#include <fluidsynth.h>

#include <chrono>
#include <cmath>
#include <mutex>

#include "assetbuilder/Handle.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

using Synth = Handle<fluid_synth_t, delete_fluid_synth>;

constexpr const char* kSoundFont = PURR_SOUND_FONT;
constexpr double kTicksPerEighth = 240;  // fixed by abc2midi
constexpr std::size_t kBlockLength = 4096;
constexpr double kRingOutSeconds = 4;
constexpr double kRoomSize = 0.55;
constexpr double kRoomDamping = 0.35;
constexpr double kRoomLevel = 0.6;

Synth makeSynth(fluid_settings_t* settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", kRoomSize);
  fluid_settings_setnum(settings, "synth.reverb.damp", kRoomDamping);
  fluid_settings_setnum(settings, "synth.reverb.level", kRoomLevel);

  // The first synthesiser fills the library's shared tables, and others do not wait for it.
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  Synth synth(new_fluid_synth(settings));
  if (!synth || fluid_synth_sfload(synth.get(), kSoundFont, 1) == FLUID_FAILED) {
    throw SourceError(kSoundFont, "cannot be loaded");
  }
  return synth;
}

// Appends `count` samples to both channels, writing from the old end with a stride of 1. The
// channels are resized before their data pointers are taken, since resizing may move them.
void record(fluid_synth_t* synth, std::size_t count, Audio& audio) {
  const auto start = static_cast<int>(audio.channels[0].size());
  for (Samples& channel : audio.channels) channel.resize(start + count);
  fluid_synth_write_float(synth, static_cast<int>(count), audio.channels[0].data(), start, 1,
                          audio.channels[1].data(), start, 1);
}

}  // namespace

Performance perform(const std::string& midi) {
  // Declared in this order so that destruction runs backwards: the player goes before the
  // synthesiser it drives, and that before its settings.
  const Handle<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
  const Synth synth = makeSynth(settings.get());
  const Handle<fluid_player_t, delete_fluid_player> player(new_fluid_player(synth.get()));
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());

  // The player reads the file only once it plays.
  Performance performance{Audio{{Samples(), Samples()}}};
  record(synth.get(), kBlockLength, performance.audio);

  // A track ends a few ticks after its last bar.
  const double eighths = std::round(fluid_player_get_total_ticks(player.get()) / kTicksPerEighth);
  const std::chrono::duration<double> quarter =
      std::chrono::microseconds(fluid_player_get_midi_tempo(player.get()));
  // The tempo is the time of a quarter, hence the halving: 32 eighths at 500,000 microseconds a
  // quarter last 8 s, or 352,800 samples.
  performance.length = sampleCount(eighths * quarter.count() / 2);
  // The first block is already recorded and not subtracted, so the ring-out is that much longer
  // than its constant.
  record(synth.get(), performance.length + sampleCount(kRingOutSeconds), performance.audio);
  return performance;
}

}  // namespace purr::tools
