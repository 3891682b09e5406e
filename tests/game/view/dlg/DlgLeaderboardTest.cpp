/*
 * Checks the leaderboard dialog against seeded scores: ranks and number formats, fetching further
 * pages while the list scrolls, and the extra tournament board. Scores are seeded before the
 * dialog opens, since opening it asks for the first page. The backend's log of addresses then
 * tells how many pages were requested.
 */
#include <gmock/gmock.h>

#include "game/data/Usr.h"
#include "game/view/dlg/DlgLeaderboard.h"
#include "game/view/list/ItemRendererListLeader.h"
#include "game/view/list/ListLeader.h"
#include "support/game/GameTest.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;

constexpr const char* kTopScores = "/scoreboard/top";

class LeaderboardTest : public GameTest {
 protected:
  void open() {
    make<DlgLeaderboard>();
    run(0.5s);
  }

  /// Throws the list upwards, as a player in a hurry does.
  void flick(int times) {
    // Each drag runs from just above the list's lower edge to its top in a tenth of a second, and
    // the half second after it lets the list coast on.
    const Rect list = get<ListLeader>().stageBounds();
    for (int i = 0; i < times; ++i) {
      app().drag({list.center().x, list.bottom() - 5}, {list.center().x, list.y}, 0.1s);
      run(0.5s);
    }
  }

  /// The number, name and score of the row that shows this name.
  static std::vector<std::string> rowOf(std::string_view name) { return texts(withText(name).parent()); }

  [[nodiscard]] auto pagesAskedFor() const {
    return std::ranges::count_if(backend.addresses(),
                                 [](const auto& url) { return url.ends_with(kTopScores); });
  }
};

TEST_F(LeaderboardTest, PagesThroughTheBoardWithRecycledRows) {
  startWidgets();
  backend.seedScoreboard(119);
  // The seeded scores fall by 1,000 per player, from 119,000 for player1 to 1,000 for player119.
  // 108,500 lies between player11 with 109,000 and player12 with 108,000, hence rank 12 of 120.
  backend.setScore(Usr::inst().username.value_or(""), 108'500);
  open();
  EXPECT_TRUE(findText("108,500\n12/120"));
  EXPECT_FALSE(findNamed("Tournaments"));
  EXPECT_THAT(rowOf("player1"), ElementsAre("1", "player1", "119,000"));
  const auto rows = findAll<ItemRendererListLeader>();
  EXPECT_LE(rows.size(), 6);

  flick(1);
  EXPECT_EQ(pagesAskedFor(), 1) << "the end is still far";
  flick(30);
  EXPECT_THAT(rowOf("player119"), ElementsAre("120", "player119", "1,000"));
  EXPECT_EQ(pagesAskedFor(), 3);
  // The same few row objects that showed the top now show the end, so scrolling has created none.
  EXPECT_THAT(findAll<ItemRendererListLeader>(), testing::UnorderedElementsAreArray(rows));
}

TEST_F(LeaderboardTest, AsksForOnePageAtATimeAndMayCloseBeforeItComes) {
  startWidgets();
  backend.seedScoreboard(120);
  open();
  EXPECT_FALSE(shows("Your Rank:")) << "the player has no score";

  // Set after the first page has come, so only later pages are held. However far the list is
  // thrown, one request may be outstanding: two in all.
  Rule& slow = backend.at(kTopScores).hold();
  flick(15);
  EXPECT_TRUE(findText("player50"));
  EXPECT_EQ(pagesAskedFor(), 2);

  app().tapNamed("buttonClose");
  // The answer now arrives with its dialog gone and must do no harm.
  slow.release();
  run(0.5s);
  EXPECT_FALSE(find<DlgLeaderboard>());
}

TEST_F(LeaderboardTest, TheDebugSwitchAddsTheTournamentBoard) {
  config.debug.fEnabled = true;
  backend.setScore("champion", 70, "tourney-0-3000");
  // Without a board's name the score goes to the ordinary board. 1,234,567 is cut to "1,234k", not
  // rounded up to 1,235k.
  backend.setScore("veteran", 1'234'567);
  startWidgets();
  open();
  EXPECT_THAT(texts(&get<ListLeader>()), ElementsAre("1", "champion", "70"));
  EXPECT_TRUE(findText("Your Coins Won:\nYour Rank:"));

  app().tapNamed("Coins Won");
  EXPECT_THAT(texts(&get<ListLeader>()), ElementsAre("1", "veteran", "1,234k"));
}

}  // namespace
}  // namespace purr::test
