#pragma once

#include <string>

#include "platform/core/Owner.h"
#include "platform/core/Signal.h"

namespace purr::game {

/// A duration in milliseconds, which may count down or up on the one-second clock.
class TimeLeft : public Owner {
 public:
  static constexpr double dtickSecond = 1000;
  static constexpr double dtickMinute = 60 * dtickSecond;
  static constexpr double dtickHour = 60 * dtickMinute;
  static constexpr double dtickDay = 24 * dtickHour;

  /// With `fAddListener` it ticks from now on.
  explicit TimeLeft(double dtick, bool fAddListener = false);

  /// Makes each tick add a second instead of removing one.
  void stepBackward() { _fCountUp = true; }
  void pause();
  void unpause();
  /// Leaves the clock, as disposal does too.
  void destroy();

  void removeSecond() { _dtick -= dtickSecond; }
  void addSecond() { _dtick += dtickSecond; }

  [[nodiscard]] double dtick() const { return _dtick; }
  /// Whether less than a second is left.
  [[nodiscard]] bool fNone() const { return !(_dtick >= dtickSecond); }

  /// Its parts; those of a negative duration are all 0.
  [[nodiscard]] double days() const;
  [[nodiscard]] int hours() const { return part(dtickHour, dtickDay); }
  [[nodiscard]] int minutes() const { return part(dtickMinute, dtickHour); }
  [[nodiscard]] int seconds() const { return part(dtickSecond, dtickMinute); }

  /// "1 Days 2 Minutes ", or "Instant".
  [[nodiscard]] std::string getString(bool fIncludeSeconds = true) const;
  /// "01:02:03", with minutes and seconds at least.
  [[nodiscard]] std::string getStringShort() const;

  /// After every tick.
  Signal<> change;
  /// On the tick that leaves less than a second, which is the last.
  Signal<> complete;

 private:
  [[nodiscard]] int part(double dtickUnit, double dtickNextUnit) const;
  void joinClock();
  void onTick();

  double _dtick;
  bool _fTicks;
  bool _fCountUp = false;
  Connection _tick;
};

}  // namespace purr::game
