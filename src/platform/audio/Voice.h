#pragma once

#include <array>

#include "platform/audio/Mp3Reader.h"

namespace purr {

/// One clip sounding in the `Mixer`, decoded about half a second ahead of what is heard.
class Voice {
 public:
  /// Silent until the first `feed`. Throws when the mixer has no room for it.
  Voice(std::shared_ptr<const SoundClip> clip, int loops);
  ~Voice();

  /// Decodes more in place of what has been heard. False once everything has been.
  [[nodiscard]] bool feed(double volume);

 private:
  static constexpr int kBuffers = 6;

  [[nodiscard]] bool enqueue(unsigned buffer);

  Mp3Reader _reader;
  int _loopsLeft;
  unsigned _source = 0;
  std::array<unsigned, kBuffers> _buffers{};
  /// The buffers take turns; this one's is next.
  std::size_t _next = 0;
};

}  // namespace purr
