#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Signal.h"

namespace purr::game {

class Kcard;

/// One achievement, and the registry of each card kind's achievements. Records are updated in place.
class Kcheevo {
 public:
  using List = std::vector<std::shared_ptr<Kcheevo>>;

  Kcheevo(const Kcard& kcard, int id) : _kcard(kcard), _id(id) {}

  /// Throws when the kind already has records.
  static void initializeCheevo(const Kcard& kcard, const Json& rgjsonCheevo);
  /// Throws when the kind was never initialised. Entries beyond its records are ignored.
  static void updateCheevo(const Kcard& kcard, const Json& rgjsonCheevo);
  /// Empty when the kind has none.
  [[nodiscard]] static List getRgCheevo(const Kcard& kcard);
  /// By a number or its text; null when there is no such record.
  [[nodiscard]] static std::shared_ptr<Kcheevo> getCheevoById(const Kcard& kcard, const Json& id);
  static void clear();

  void update(const Json& json);
  /// Asks the server for the reward, and calls back once it is paid. Does nothing unless complete.
  void collect(const Lifetime& owner, Callback callback) const;

  [[nodiscard]] bool fCompleted() const { return !fShutdown() && cCurrent >= cComplete; }
  /// Whether the server has switched it off.
  [[nodiscard]] bool fShutdown() const { return cCurrent < 0 || cComplete < 0; }
  [[nodiscard]] int id() const { return _id; }
  [[nodiscard]] const Kcard& kcard() const { return _kcard; }

  double cCurrent = 0;
  double cComplete = 0;
  double coinReward = 0;
  std::string desc;

  Signal<> change;

 private:
  const Kcard& _kcard;
  int _id;
};

}  // namespace purr::game
