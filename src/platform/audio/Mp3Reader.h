#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/SoundClip.h"

struct mpg123_handle_struct;

namespace purr {

/// Decodes a clip bit by bit into 16-bit stereo, without the padding that its encoder added.
class Mp3Reader {
 public:
  static constexpr int kChannels = 2;

  /// Checks and measures a file without decoding it. Throws when it is no MP3 or is cut short.
  [[nodiscard]] static std::shared_ptr<const SoundClip> clipOf(std::string url, std::string mp3);

  /// Throws when the clip is no MP3.
  explicit Mp3Reader(std::shared_ptr<const SoundClip> clip);
  Mp3Reader(const Mp3Reader&) = delete;
  Mp3Reader& operator=(const Mp3Reader&) = delete;

  /// Sample frames a second.
  [[nodiscard]] int rate() const { return _rate; }
  /// Fills `samples`, left and right in turn, and gives how many it wrote: fewer only at the end.
  [[nodiscard]] std::size_t read(std::span<std::int16_t> samples);
  /// Goes back to the first sample.
  void rewind();

 private:
  std::shared_ptr<const SoundClip> _clip;
  std::size_t _position = 0;
  int _rate = 0;
  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
};

}  // namespace purr
