/*
 * Adds up the time of each tick and moves on by at most one frame per tick, going back to the
 * first after `completed`.
 */
#include "platform/display/MovieClip.h"

namespace purr {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : _frames(std::move(frames)), _frameTime(1 / framesPerSecond) {
  setCurrentFrame(0);
}

void MovieClip::play() {
  if (isPlaying() || _frames.empty()) return;
  _playing = eachFrame([this](Seconds time) { advanceTime(time); });
}

void MovieClip::setCurrentFrame(int frame) {
  if (_frames.empty()) return;
  _current = std::clamp(frame, 0, numFrames() - 1);
  _frameWasSet = true;
  setTexture(_frames[_current]);
}

void MovieClip::advanceTime(Seconds time) {
  _shownFor += time;
  if (!hasReached(_shownFor, _frameTime)) return;
  // The rest carries over: with 0.1 s a frame, 0.13 s leaves 0.03 s.
  _shownFor -= _frameTime;

  if (_current + 1 < numFrames()) {
    setCurrentFrame(_current + 1);
    return;
  }
  // Cleared before the signal, so that a listener's choice of frame, even the same one, is noticed
  // and kept.
  _frameWasSet = false;
  completed.emit();
  if (isPlaying() && !_frameWasSet) setCurrentFrame(0);
}

}  // namespace purr
