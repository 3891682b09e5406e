/*
 * Feeds mpg123 from a clip's bytes in memory through two callbacks, and takes 16-bit stereo back.
 * The constructor sets the output format, opens the stream and learns its rate, so a reader that
 * exists is ready to read. clipOf builds one only to check and measure the file. Each reader keeps
 * its own position, so several can share a clip.
 */
#include "platform/audio/Mp3Reader.h"

#include <mpg123.h>

#include <cstdio>
#include <stdexcept>

namespace purr {

std::shared_ptr<const SoundClip> Mp3Reader::clipOf(std::string url, std::string mp3) {
  const auto clip = std::make_shared<SoundClip>(SoundClip{std::move(url), std::move(mp3)});
  const Mp3Reader reader(clip);
  mpg123_handle* decoder = reader._decoder.get();

  // Only a file with an encoder's header states its length; without one the first figure is a guess.
  long delay = -1;
  mpg123_getstate(decoder, MPG123_ENC_DELAY, &delay, nullptr);
  // Asked before the scan, which replaces the figure with the counted one. With 441000 frames
  // stated and 300000 found, the file is refused; with nothing stated, only an empty count is.
  const off_t stated = delay < 0 ? 0 : mpg123_length(decoder);
  const off_t found = mpg123_scan(decoder) == MPG123_OK ? mpg123_length(decoder) : 0;
  if (found <= 0 || found < stated) throw std::runtime_error("the MP3 file is cut short");

  clip->duration = Seconds(static_cast<double>(found) / reader.rate());
  return clip;
}

Mp3Reader::Mp3Reader(std::shared_ptr<const SoundClip> clip)
    : _clip(std::move(clip)), _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
  const auto readBytes = [](void* self, void* buffer, std::size_t size) -> mpg123_ssize_t {
    auto& reader = *static_cast<Mp3Reader*>(self);
    // Copying throws when the position is past the end, which seek rules out. At the end it gives
    // 0 bytes, which mpg123 takes as the end of the file.
    const std::size_t count = reader._clip->mp3.copy(static_cast<char*>(buffer), size, reader._position);
    reader._position += count;
    return static_cast<mpg123_ssize_t>(count);
  };
  const auto seek = [](void* self, off_t offset, int whence) -> off_t {
    auto& reader = *static_cast<Mp3Reader*>(self);
    const auto size = static_cast<off_t>(reader._clip->mp3.size());
    if (whence == SEEK_CUR) offset += static_cast<off_t>(reader._position);
    if (whence == SEEK_END) offset += size;
    if (offset < 0 || offset > size) return -1;
    reader._position = static_cast<std::size_t>(offset);
    return offset;
  };

  mpg123_handle* decoder = _decoder.get();
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  mpg123_format_none(decoder);
  // With the other formats cleared, mono comes out as stereo too. The rate 0 admits the file's
  // own.
  mpg123_format2(decoder, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  mpg123_replace_reader_handle(decoder, readBytes, seek, nullptr);
  long rate = 0;
  // The callbacks get this address back, so the reader must stay where it is while it lives.
  if (mpg123_open_handle(decoder, this) != MPG123_OK ||
      mpg123_getformat(decoder, &rate, nullptr, nullptr) != MPG123_OK) {
    throw std::runtime_error("not an MP3 file");
  }
  _rate = static_cast<int>(rate);
}

std::size_t Mp3Reader::read(std::span<std::int16_t> samples) {
  std::size_t bytes = 0;
  mpg123_read(_decoder.get(), samples.data(), samples.size_bytes(), &bytes);
  return bytes / sizeof(std::int16_t);
}

void Mp3Reader::rewind() {
  mpg123_seek(_decoder.get(), 0, SEEK_SET);
}

}  // namespace purr
