/*
 * Shows the all-time ranking, and in debug mode a tournament ranking before it when the card kind
 * has tournament prices. build() makes the tabs first and then fills their pages. Each page gets
 * its list at once, while the player's own standing is added when the server has answered. The
 * lists and the requests share the card kind that was current at construction.
 */
#include "game/view/dlg/DlgLeaderboard.h"

#include <fmt/core.h>

#include "game/data/GameCurrent.h"
#include "game/data/Kcard.h"
#include "game/data/Usr.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DebugMode.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Palette.h"
#include "game/view/list/ListLeader.h"

namespace purr::game {
namespace {

constexpr double kMarginSide = 73;
constexpr double kYStanding = 60;
constexpr double kFontsize = 72;
constexpr double kGapStanding = 40;
constexpr double kYList = 236;
constexpr double kHeightAroundList = 420;

std::string username() {
  return Usr::inst().username.value_or("");
}

TextField& addCaptions(Container& page) {
  auto& captions = page.addChild(DisplayH::makeTextFieldSmall("Your Coins Won:\nYour Rank:", px(kFontsize)));
  captions.setPosition(px(kMarginSide), px(kYStanding));
  return captions;
}

}  // namespace

DlgLeaderboard::DlgLeaderboard()
    : DlgTabs(*GameCurrent::assetmanUICurrent()), _kcard(*GameCurrent::kcardCurrent()) {}

void DlgLeaderboard::build() {
  // buildTournament() takes the front of the price list, so an empty list must rule the tournament
  // out here.
  const bool fTournament = DebugMode::fEnabled() && !_kcard.rgpriceTourney.empty();
  std::vector<Ref<BuyTab>> rgtab;
  // When there is no tournament, its container gets neither a tab nor content and stays empty.
  if (fTournament) rgtab.push_back(make<BuyTab>(assetman(), "Tournaments", _spriteTournament));
  rgtab.push_back(make<BuyTab>(assetman(), "Coins Won", _spriteAlltime));
  addTabs(std::move(rgtab));

  buildAlltime();
  if (fTournament) buildTournament();
  showModal();
}

void DlgLeaderboard::buildAlltime() {
  App42H::getScore(username(), _kcard, *this, [this](double score) {
    // The rank is asked for only once the score is in, so that both values appear together, and
    // nothing is shown if the first answer never comes.
    App42H::getRank(username(), _kcard, *this,
                    [this, score](int rank, int total) { addStanding(score, rank, total); });
  });
  addList(_spriteAlltime, App42H::kAllTime);
}

void DlgLeaderboard::buildTournament() {
  const double price = _kcard.rgpriceTourney.front();
  App42H::getRank(
      username(), _kcard, *this, [this](int /*rank*/, int /*total*/) { addCaptions(_spriteTournament); },
      price);
  addList(_spriteTournament, price);
}

void DlgLeaderboard::addStanding(double score, int rank, int total) {
  const Rect captions = addCaptions(_spriteAlltime).bounds();
  // Two lines, to match the two captions: a score of 500 and rank 3 of 20 give "500" above "3/20".
  const std::string values = fmt::format("{}\n{}/{}", DisplayH::formatInteger(score),
                                         DisplayH::formatInteger(rank), DisplayH::formatInteger(total));
  _spriteAlltime
      .addChild(DisplayH::makeTextFieldSmall(values, px(kFontsize), Kfont::PrimaryGame(), kColorGold))
      .setPosition(captions.right() + px(kGapStanding), captions.y);
}

void DlgLeaderboard::addList(Container& page, double priceTourney) {
  // Before scaling, a background 1000 wide leaves 1000 - 2 * 73 = 854 for the list. A height of
  // 1000 gives it 580, and as it starts at 236, 184 stay free below.
  page.add<ListLeader>(_kcard, imageBg().width() - 2 * px(kMarginSide), height() - px(kHeightAroundList),
                       priceTourney)
      .setPosition(px(kMarginSide), px(kYList));
}

}  // namespace purr::game
