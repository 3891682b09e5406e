#pragma once

#include "platform/core/Json.h"

namespace purr::game {

/// The tournament that the player is in, if any.
class TourneyH {
 public:
  static constexpr double kNoPrice = -1;

  [[nodiscard]] static TourneyH& inst();

  /// An answer that names an entry price turns tournament mode on; any other changes nothing.
  void setData(const Json& response);
  void resetTourneyMode();

  [[nodiscard]] double getCoinWon() const { return _coinWon; }

  bool fTourneyMode = false;
  double price = kNoPrice;

 private:
  double _coinWon = 0;
};

}  // namespace purr::game
