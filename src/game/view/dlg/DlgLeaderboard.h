#pragma once

#include "game/view/dlg/DlgTabs.h"

namespace purr::game {

struct Kcard;

/// The best players of the current card kind, below the player's own standing. It shows itself.
class DlgLeaderboard final : public DlgTabs {
 public:
  DlgLeaderboard();

 private:
  void build() override;
  void buildAlltime();
  void buildTournament();
  void addStanding(double score, int rank, int total);
  void addList(Container& page, double priceTourney);

  const Kcard& _kcard;
  Container& _spriteAlltime = add<Container>();
  Container& _spriteTournament = add<Container>();
};

}  // namespace purr::game
