#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Time.h"

namespace purr::test {

struct PlayedSound {
  std::string url;
  /// The file's name without folder and extension.
  std::string name;
  /// Now, or when it was last heard.
  double volume = 1;
  int loops = 0;
  /// On the scheduler's clock. A streamed sound starts once it has arrived.
  Seconds start{0};
  bool playing = true;
};

/// Notes what is played instead of sounding it, and ends each sound after its length in virtual time.
class RecordingSoundDevice final : public SoundDevice {
 public:
  void play(std::shared_ptr<const SoundClip> clip, Playback& playback) override;
  void poll() override;

  /// Everything played so far, oldest first.
  [[nodiscard]] std::vector<PlayedSound> played() const;
  /// The plays of one sound, oldest first.
  [[nodiscard]] std::vector<PlayedSound> played(std::string_view name) const;
  /// The names of everything played so far, oldest first.
  [[nodiscard]] std::vector<std::string> names() const;
  /// The names of what can be heard now, oldest first.
  [[nodiscard]] std::vector<std::string> playing() const;
  /// Forgets the sounds that are over.
  void clear();

 private:
  struct Record {
    PlayedSound sound;
    Weak<Playback> playback;
    Seconds end;
  };

  std::vector<Record> _records;
};

}  // namespace purr::test
