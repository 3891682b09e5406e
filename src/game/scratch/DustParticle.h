#pragma once

#include "platform/display/Quad.h"

namespace purr::game {

/// A speck of a scratch cover: it skids a little way and stays there, until newer ones crowd it out.
class DustParticle final : public Quad {
 public:
  /// In the whole app.
  static constexpr std::size_t kMaxSpecks = 400;

  /// `velocity` is in units of the parent per frame.
  DustParticle(Pixel pixel, Point position, Point velocity);

 private:
  void onCreate() override;
  void advanceTime();

  Point _velocity;
  Task _skid;
};

}  // namespace purr::game
