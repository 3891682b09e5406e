#pragma once

#include <string>

namespace purr::game {

struct Kcard;

/// The background music: one streamed track at a time, looping, with fades of two seconds.
class MusicMan {
 public:
  /// Switches to that track, unless music is muted.
  static void streamMusic(const Kcard& kcard, const std::string& name, bool fFade = true);
  /// Goes back to the previous track; without one, to the layout's main music.
  static void popMusic();
  static void pause(bool fFade = true);
  /// Takes back a running fade-out; otherwise plays the track from its beginning, fading in.
  static void unpause();
};

}  // namespace purr::game
