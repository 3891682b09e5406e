/*
 * Counts a duration up or down by one second for each tick of the shared clock. The _tick
 * connection says whether it is on that clock: pause and destroy cut it, while the constructor and
 * unpause restore it through joinClock.
 */
#include "game/helpers/TimeLeft.h"

#include "game/helpers/TimerGlobalSeconds.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace purr::game {

TimeLeft::TimeLeft(double dtick, bool fAddListener) : _dtick(dtick), _fTicks(fAddListener) {
  if (_fTicks) joinClock();
}

void TimeLeft::pause() {
  if (!_fTicks) return;
  TimerGlobalSeconds::removeEventListener(_tick);
}

void TimeLeft::unpause() {
  if (!_fTicks) return;
  joinClock();
}

void TimeLeft::destroy() {
  if (!_fTicks) trace("Destroying a duration that never ticked");
  TimerGlobalSeconds::removeEventListener(_tick);
}

double TimeLeft::days() const {
  return fNone() ? 0 : std::floor(_dtick / dtickDay);
}

int TimeLeft::part(double dtickUnit, double dtickNextUnit) const {
  // For 93,784,000 ms, the hours are the remainder after whole days, 7,384,000, over 3,600,000,
  // which gives 2.
  return fNone() ? 0 : toInt(std::fmod(_dtick, dtickNextUnit) / dtickUnit);
}

std::string TimeLeft::getString(bool fIncludeSeconds) const {
  if (fNone()) return "Instant";
  std::string text;
  const auto append = [&text](double count, std::string_view unit) {
    if (count > 0) text += fmt::format("{:.0f} {} ", count, unit);
  };
  append(days(), "Days");
  append(hours(), "Hours");
  append(minutes(), "Minutes");
  if (fIncludeSeconds) append(seconds(), "Seconds");
  return text;
}

std::string TimeLeft::getStringShort() const {
  std::string text;
  if (days() > 0) text += fmt::format("{:02}:", toInt(days()));
  // With days shown, zero hours stay in: a day and five minutes reads 01:00:05:00.
  if (days() > 0 || hours() > 0) text += fmt::format("{:02}:", hours());
  return text + fmt::format("{:02}:{:02}", minutes(), seconds());
}

void TimeLeft::joinClock() {
  // A second connection would count two seconds per tick, so unpausing while it runs does nothing.
  if (!_tick.connected()) _tick = TimerGlobalSeconds::addEventListener(*this, [this] { onTick(); });
}

void TimeLeft::onTick() {
  if (_fCountUp) {
    addSecond();
  } else {
    removeSecond();
  }
  change.emit();
  // Counting down from 2500 leaves 1500, then 500, and that second tick ends it. It leaves the
  // clock before complete is emitted.
  if (!fNone()) return;
  TimerGlobalSeconds::removeEventListener(_tick);
  complete.emit();
}

}  // namespace purr::game
