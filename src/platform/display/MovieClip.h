#pragma once

#include <vector>

#include "platform/display/Image.h"

namespace purr {

/// An image that runs through frames in a loop. It rests on its first frame until it is played.
class MovieClip : public Image {
 public:
  MovieClip(std::vector<Texture> frames, double framesPerSecond);

  void play();
  /// Stays on the frame it shows.
  void pause() { _playing.cancel(); }
  [[nodiscard]] bool isPlaying() const { return _playing.pending(); }

  [[nodiscard]] int numFrames() const { return static_cast<int>(_frames.size()); }
  [[nodiscard]] int currentFrame() const { return _current; }
  /// Clamped to the frames there are.
  void setCurrentFrame(int frame);

  /// The last frame has had its time. The clip starts over, unless a listener pauses it or sets a frame.
  Signal<> completed;

 private:
  void advanceTime(Seconds time);

  std::vector<Texture> _frames;
  Seconds _frameTime;
  Seconds _shownFor{0};
  int _current = 0;
  bool _frameWasSet = false;
  Task _playing;
};

}  // namespace purr
