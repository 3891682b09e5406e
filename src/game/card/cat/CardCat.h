#pragma once

#include <map>
#include <vector>

#include "game/card/cat/Kcat.h"
#include "game/data/iCard.h"
#include "game/messaging/cards/cat/bonus/BonusCat.h"

namespace purr::game {

/// What lies under each space of one card.
class CardCat final : public iCard {
 public:
  iCard& buildFromObject(const Json& object) override;

  /// By slot, the middle space first. An unknown cat counts as `Empty`.
  [[nodiscard]] const std::vector<Kcat>& rgkcatWon() const { return _rgkcatWon; }
  [[nodiscard]] bool fHasBonus() const;
  /// The slot's bonus game so far, of one step at least; null when there is nothing to replay.
  [[nodiscard]] const BonusCat* getBonusAt(int iPosition) const;

 private:
  std::vector<Kcat> _rgkcatWon;
  std::map<int, BonusCat> _mpiPosition_bonus;
};

}  // namespace purr::game
