#pragma once

#include <map>

#include "game/data/CoinDebt.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Signal.h"

namespace purr::game {

/// The player's level, and the rewards that wait for a level-up dialog.
class Level {
 public:
  [[nodiscard]] static Level& inst();

  void loadFromObject(const Json& object);
  /// Holds the rewards of further levels back for as long as `levelBar`, which will announce them, lives.
  void holdRewardsFor(Lifetime levelBar);
  /// All pending rewards as one debt, which may be of 0 coins. None is pending afterwards.
  [[nodiscard]] Ref<CoinDebt> getAllCoinFromLevelups();
  void clear();

  [[nodiscard]] int level() const { return _level; }
  /// From 0 to 1; not a number until the server has told.
  [[nodiscard]] double percentNext() const { return _percentNext; }

  Signal<> change;

 private:
  int _level = 0;
  double _percentNext = kNaN;
  Lifetime _levelBar;
  /// The highest so far: a late answer may bring a lower one.
  int _levelReached = 0;
  /// No further dialog will open for the levels up to this one.
  int _levelAnnounced = 0;
  std::map<int, Ref<CoinDebt>> _mplevel_reward;
};

}  // namespace purr::game
