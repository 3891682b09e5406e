/*
 * Streams one music track at a time and switches, pauses and resumes it, with fades. All calls
 * share one `Music` state: a switch fades out the old track, drops its channel and starts the new
 * one, while a pause stops the channel but keeps it for `unpause`. Pending fades are held as
 * tasks, so that a later call can cancel them.
 */
#include "game/helpers/MusicMan.h"

#include <optional>

#include "game/data/GameCurrent.h"
#include "game/data/Kcard.h"
#include "game/data/Settings.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "platform/audio/Sound.h"
#include "platform/core/Context.h"

namespace purr::game {

namespace {

constexpr Seconds kFadeTime = 2s;

struct Music : Owner {
  void setVolume(double value) {
    volume = value;
    if (channel) channel->setVolume(value);
  }

  Tween& fadeTo(double end) {
    // Otherwise two fades would drive the volume at the same time.
    fadingIn.cancel();
    return tween(kFadeTime).to([this] { return volume; }, [this](double value) { setVolume(value); }, end);
  }

  void fadeOut(Callback then) {
    // With nothing to fade, the next step runs at once.
    if (!channel) return then();
    fadingOut = fadeTo(0).onComplete(std::move(then)).task();
  }

  void playFromStart() {
    stop();
    // Starts at the current volume, which is 0 after a completed fade-out.
    channel = track.play(Sound::kForever, volume);
    channel->onComplete(*this, [this] { playFromStart(); });
  }

  void stop() const {
    if (channel) channel->stop();
  }

  void dropChannel() {
    // Remembers a single name, not a stack, for `popMusic` to return to.
    if (!name.empty()) namePrevious = name;
    stop();
    channel.reset();
    fadingIn.cancel();
  }

  /// A pause stops it but keeps it.
  std::optional<SoundChannel> channel;
  Sound track;
  double volume = 1;
  const Kcard* kcard = nullptr;
  std::string name;
  std::string namePrevious;
  /// The latest fade-out, and the latest that ends in a stop.
  Task fadingOut;
  Task pausing;
  Task fadingIn;
};

std::string nameMainMusic() {
  const LayoutUI* layout = GameCurrent::layoutUICurrent();
  return layout ? layout->musicMain : "";
}

}  // namespace

void MusicMan::streamMusic(const Kcard& kcard, const std::string& name, bool fFade) {
  if (Settings::inst().fMuteMusic || name.empty()) return;
  Music& music = appState<Music>();
  if (music.channel && fFade) {
    // `kcard` is held by reference and must outlive the fade. The channel is dropped first, so the
    // second call goes straight on to start the track; it also checks the mute setting afresh.
    music.fadeOut([&music, &kcard, name] {
      music.dropChannel();
      streamMusic(kcard, name);
    });
    return;
  }
  if (music.channel) music.dropChannel();

  const URLBuilder folder{UILoader::stAssetPath(), "sounds", "card", kcard.stfolder, "music"};
  music.track = Sound::stream(folder.getURL(name + ".mp3"));
  music.kcard = &kcard;
  music.name = name;
  music.volume = 1;
  music.playFromStart();
}

void MusicMan::popMusic() {
  Music& music = appState<Music>();
  const auto nameBack = [&music] {
    return music.namePrevious.empty() ? nameMainMusic() : music.namePrevious;
  };
  if (!music.kcard || nameBack().empty() || nameBack() == music.name) return;
  // The name is worked out again when the fade ends, as the previous track may have changed by
  // then.
  music.fadeOut([&music, nameBack] { streamMusic(*music.kcard, nameBack()); });
}

void MusicMan::pause(bool fFade) {
  Music& music = appState<Music>();
  if (!fFade || !music.channel) return music.stop();
  // One at a time, so that one `unpause` leaves no stop to come.
  music.pausing.cancel();
  music.fadeOut([&music] { music.stop(); });
  // Kept apart from `fadingOut`, which a later switch overwrites, so that `unpause` can still
  // cancel this stop.
  music.pausing = music.fadingOut;
}

void MusicMan::unpause() {
  if (Settings::inst().fMuteMusic) return;
  Music& music = appState<Music>();
  // Must be read before the cancel below, which ends the fade.
  const bool fFadingOut = music.fadingOut.pending();
  music.fadingOut.cancel();
  music.pausing.cancel();

  if (!music.channel) {
    // Nothing was ever started, or music was muted in the middle of a switch.
    if (const Kcard* kcard = GameCurrent::kcardCurrent()) streamMusic(*kcard, nameMainMusic());
  } else if (fFadingOut && music.channel->playing()) {
    // The track was still fading out, so it carries on from where it is instead of starting over.
    music.setVolume(1);
  } else {
    music.playFromStart();
    music.fadingIn = music.fadeTo(1).task();
  }
}

}  // namespace purr::game
