#pragma once

#include "game/data/CoinDebt.h"
#include "game/messaging/Sretval.h"

namespace purr::game {

class iCard;
class Kcard;

/// Building an answer applies it to the models, starting with the level and the coin total, which any
/// reply may carry.
class SretvalJSON : public Sretval {
 public:
  SretvalJSON(const Json& reply, const Json& sent);

 protected:
  /// The kind that `message` names as its "card"; throws when there is none.
  [[nodiscard]] static const Kcard& kcardOf(const Json& message);

  [[nodiscard]] static std::shared_ptr<const iCard> readCard(const Kcard& kcard, const Json& object);

  /// What the reply says was taken from the bank.
  [[nodiscard]] const Ref<CoinDebt>& debtCollected() const { return _debtCollected; }

 private:
  Ref<CoinDebt> _debtCollected;
};

}  // namespace purr::game
