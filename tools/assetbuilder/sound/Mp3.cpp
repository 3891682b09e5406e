#include "assetbuilder/sound/Mp3.h"

#include <lame/lame.h>

#include <mutex>
#include <stdexcept>

#include "assetbuilder/Handle.h"

namespace purr::tools {
namespace {

// A constant rate: a variable one would starve the voices, which are stored far quieter than they are played.
constexpr int kKilobitsMono = 128;
constexpr int kKilobitsStereo = 160;
constexpr int kQuality = 5;
constexpr std::size_t kSpareBytes = 16384;

int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
  return result;
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
  static std::mutex setUpMutex;  // setting up writes tables that all encoders share
  std::unique_lock setUp(setUpMutex);
  const Handle<lame_global_flags, lame_close> lame(lame_init());
  if (!lame) throw std::bad_alloc();
  lame_set_num_channels(lame.get(), static_cast<int>(audio.channels.size()));
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), audio.channels.size() == 1 ? kKilobitsMono : kKilobitsStereo);
  lame_set_quality(lame.get(), kQuality);
  checked(lame_init_params(lame.get()));
  setUp.unlock();

  const Samples& left = audio.channels.front();
  std::vector<unsigned char> bytes(left.size() * 2 + kSpareBytes);
  const auto room = static_cast<int>(bytes.size());
  int size = checked(lame_encode_buffer_ieee_float(lame.get(), left.data(), audio.channels.back().data(),
                                                   static_cast<int>(left.size()), bytes.data(), room));
  size += checked(lame_encode_flush(lame.get(), &bytes.at(size), room - size));
  // The first frame was left blank for this tag, which tells a decoder what padding to drop.
  lame_get_lametag_frame(lame.get(), bytes.data(), size);
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace purr::tools
