#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace purr::game {

/// Coins that fly across the stage to the HUD's total. Points are on the stage; without an end, none flies.
class CoinTotalTweener : public Owner {
 public:
  [[nodiscard]] static CoinTotalTweener& inst();

  /// Where the HUD's coin counter is.
  void registerPoint(Point point) { _pointHud = point; }
  /// Where the collected card's winnings are.
  void registerPointCard(Point point) { _pointCard = point; }

  /// Sends `ccoin` coins within the next second, with the sound of the cash register.
  void startTweenBurst(Point pointGlobalStart, int ccoin = 10, bool f3D = false) const;
  /// Sends one coin a period until `stopTween`, the end of `owner`, or another stream of that key.
  void startTween(Lifetime owner, const std::string& key, Point pointGlobalStart, Seconds period = 100ms,
                  double scale = 1, std::optional<Point> pointEndOverride = {});
  void stopTween(const std::string& key);
  /// A short stream from the collected card to an achievement's coin icon.
  void startTweenFromCardToCheevo(const DisplayObject& imageCoin, int idCheevo);

 private:
  std::optional<Point> _pointHud;
  std::optional<Point> _pointCard;
  std::map<std::string, Task> _mpkey_stream;
};

}  // namespace purr::game
