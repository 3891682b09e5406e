/*
 * Makes a sine of exactly known length and level and encodes it as an MP3 in memory with LAME.
 */
#include "platform/audio/Tone.h"

#include <lame/lame.h>

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Numbers.h"

namespace purr::test {

std::string toneMp3(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = kToneAmplitude * std::sin(2 * kPi * i / kTonePeriod);

  const Handle<lame_global_flags, lame_close> lame(lame_init());
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kToneRate);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), 0);
  // Fixes the settings above, so it comes after them and before any encoding.
  lame_init_params(lame.get());

  constexpr int kEncoderSlack = 16384;
  const int room = 2 * frames + kEncoderSlack;
  std::vector<unsigned char> mp3(room);
  // Mono, so there is no right channel.
  int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, frames, mp3.data(), room);
  size += lame_encode_flush(lame.get(), mp3.data() + size, room - size);
  // Fills in the tag frame that was reserved at the start, once flushing has made the totals
  // known. It holds the encoder's delay and padding, from which a decoder can trim the sound back
  // to `frames`. The size stays the same.
  lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  return {mp3.begin(), mp3.begin() + size};
}

}  // namespace purr::test
