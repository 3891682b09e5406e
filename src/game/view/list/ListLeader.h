#pragma once

#include "game/messaging/App42H.h"
#include "game/view/list/ListScratch.h"

namespace purr::game {

/// A scoreboard, fetched a page at a time as the player scrolls towards its end.
class ListLeader final : public ListScratch {
 public:
  static constexpr int page = 50;

  ListLeader(const Kcard& kcard, double width, double height, double priceTourney = App42H::kAllTime);

 private:
  void loadPage();
  void addPage(const std::vector<ScoreRecord>& scores);
  void onScroll();

  const Kcard& _kcard;
  double _priceTourney;
  int _offset = 0;
  bool _fLoading = false;
  bool _fNoMoreScores = false;
};

}  // namespace purr::game
