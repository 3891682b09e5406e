/*
 * Raises the player's level and checks the bar, the level number and the reward dialog. A server
 * answer with a higher level opens DlgLevelup, and its reward stays out of the client's coins
 * until the picture is scratched and the amount counted. hearOfLevel() stages such an answer;
 * scratchReward() and finishDialog() play the dialog to its end. The tests put further levels, a
 * big win, a slow loader or a logout in between.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/GameLoader.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/messaging/SreqLogOut.h"
#include "game/scratch/ScratchImage.h"
#include "game/view/SpriteBigWin.h"
#include "game/view/SpriteLevel.h"
#include "game/view/dlg/DlgLevelup.h"
#include "game/view/dlg/DlgSettings.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;
using server::Cat;
using testing::ElementsAre;

class SpriteLevelTest : public HudTest {
 protected:
  /// Has the server answer with `level`, and pay `reward` for it.
  void hearOfLevel(int level, Coins reward) {
    // The server's coins rise first, so the total in the answer already includes the reward: from
    // 5,000, a reward of 500 sends a coin of 5500 and a rewards entry of 500.
    backend.setLevel(level, 0.5);
    backend.setCoins(backend.coins() + reward);
    const Json answer =
        Json::parse(
            fmt::format(
                R"({{"level": {0}, "percentLevel": 0.5, "coin": {1}, "rewards": [{{"level": {0}, "coin": {2}}}]}})",
                level, backend.coins(), reward))
            .value();
    // The upgrade request is just the carrier; its own answer is replaced by this one.
    backend.next(Message::BankUpgrade).replace(answer);
    SreqBankUpgrade().send(appOwner(), {});
    run(0.1s);
  }

  void scratchReward() { scratch(get<ScratchImage>(&get<DlgLevelup>())); }

  void finishDialog() {
    scratchReward();
    awaitGone<DlgLevelup>();
  }

  static double barScale() { return named("levelBar").scaleX(); }
  static std::string levelShown() { return texts(&get<SpriteLevel>()).at(0); }
};

TEST_F(SpriteLevelTest, PaysTheRewardOnceItIsScratchedAndCounted) {
  backend.setLevel(1, 0.99);
  enterHud();
  // The scale is 0.1 plus 1.65 times the share of the level, here 0.1 + 1.6335 = 1.7335.
  EXPECT_NEAR(barScale(), 0.1 + 1.65 * 0.99, 0.01);
  playCard({Cat::Tabby});

  auto& dialog = await<DlgLevelup>();
  EXPECT_THAT(texts(&dialog), ElementsAre("You're Level 2!", "500"));
  // While the dialog is open the bar stands full and the old level stays on show.
  EXPECT_DOUBLE_EQ(barScale(), 1.75);
  EXPECT_EQ(levelShown(), "1");
  EXPECT_EQ(findNamed("buttonClose"), nullptr);
  // Neither a tap in the corner nor ten seconds of waiting ends the dialog, and its 500 are still
  // missing from Coin.
  app().tap(Point{5, 395});
  run(10s);
  const std::string before = balanceShown();
  EXPECT_EQ(Coin::inst().value(), backend.coins() - 500);

  scratchReward();
  // The amount changes as soon as the count begins, so its text no longer reads 500.
  await("the count", [&] { return !findText("500", &dialog); });
  run(2s);
  EXPECT_EQ(balanceShown(), before);
  awaitGone<DlgLevelup>();
  EXPECT_EQ(levelShown(), "2");
  EXPECT_EQ(barScale(), 0);

  expectServersBalance();
  run(0.2s);
  // Level 2 takes 2,000 points, so the share is experience / 2000.
  EXPECT_NEAR(barScale(), 0.1 + 1.65 * backend.player().experience / 2000, 0.01);
}

TEST_F(SpriteLevelTest, EscapeLeavesItAndWhatLiesBelowIt) {
  enterHud();
  app().tapNamed("settings");
  run(0.5s);
  hearOfLevel(2, 500);
  await<DlgLevelup>();
  app().press(Key::Escape);
  run(1s);
  EXPECT_TRUE(find<DlgLevelup>());
  EXPECT_TRUE(find<DlgSettings>());
}

TEST_F(SpriteLevelTest, TheBarStopsAtItsEndWhateverShareTheServerSends) {
  backend.setLevel(3, 0.5);
  enterHud();
  // 1.5 and 1e9 stop at a share of 1: 0.1 + 1.65 = 1.75. The 0.5 between them has to pull the bar
  // back to 0.1 + 0.825 = 0.925.
  for (const auto& [percentLevel, scale] : {std::pair{1.5, 1.75}, {0.5, 0.925}, {1e9, 1.75}}) {
    SCOPED_TRACE(percentLevel);
    backend.next(Message::BankUpgrade).replace(Json::object({{"level", 3}, {"percentLevel", percentLevel}}));
    SreqBankUpgrade().send(appOwner(), {});
    run(1s);
    EXPECT_DOUBLE_EQ(barScale(), scale);
    EXPECT_EQ(levelShown(), "3");
  }
}

TEST_F(SpriteLevelTest, SeveralLevelsDuringABigWinMakeOneDialogAfterTheShow) {
  // One point short of three levels at once: 500, 2,000 and 4,500 points lead from level 1 to
  // level 4.
  backend.editPlayer([](Account& player) { player.experience = 500 + 2'000 + 4'500 - 1; });
  enterHud();
  playCard({Cat::Golden});

  await<SpriteBigWin>();
  // The wait also ends when a dialog appears during the show, which the next check then catches.
  await(
      "the end of the show", [] { return !find<SpriteBigWin>() || find<DlgLevelup>(); }, 60s);
  EXPECT_EQ(find<DlgLevelup>(), nullptr);

  EXPECT_THAT(texts(&await<DlgLevelup>()),
              ElementsAre("You're Level 4!", "You've leveled up 3 times!", "2,250"));
  finishDialog();
  expectServersBalance();
}

TEST_F(SpriteLevelTest, AnswersWithoutAFurtherLevelOpenNoSecondDialog) {
  enterHud();
  hearOfLevel(2, 500);
  // Arrives before the first dialog has opened, so both rewards go into one: 500 + 700 = 1,200.
  hearOfLevel(4, 700);
  await<DlgLevelup>();
  hearOfLevel(3, 0);  // overtaken on its way
  hearOfLevel(4, 0);
  run(5s);

  ASSERT_EQ(findAll<DlgLevelup>().size(), 1);
  EXPECT_TRUE(shows("1,200"));
  finishDialog();
  run(5s);
  EXPECT_EQ(find<DlgLevelup>(), nullptr);
  expectServersBalance();
}

TEST_F(SpriteLevelTest, AFurtherRiseOpensItsOwnDialogOverTheFirst) {
  enterHud();
  hearOfLevel(4, 500);
  await<DlgLevelup>();
  hearOfLevel(5, 700);
  await("two dialogs", [] { return findAll<DlgLevelup>().size() == 2; });
  // The newer dialog is the one found, and it carries just its own reward.
  EXPECT_THAT(texts(&get<DlgLevelup>()), ElementsAre("You're Level 5!", "700"));

  scratchReward();
  await("one dialog", [] { return findAll<DlgLevelup>().size() == 1; });
  EXPECT_EQ(levelShown(), "5");
  // The first dialog's 500 are still owed.
  EXPECT_EQ(Coin::inst().value(), backend.coins() - 500);
  finishDialog();
  expectServersBalance();
}

TEST_F(SpriteLevelTest, ClosesWithoutARewardAndIsScratchedWithoutAPicture) {
  enterHud();
  // A level without coins must still open a dialog that scratching can close.
  hearOfLevel(2, 0);
  await<DlgLevelup>();
  finishDialog();

  // Without its picture the dialog must still offer something to scratch.
  backend.at("/levelup/").missing();
  hearOfLevel(3, 750);
  await<DlgLevelup>();
  finishDialog();
  expectServersBalance();
}

TEST_F(SpriteLevelTest, WaitsItsTurnForTheBitmapSlot) {
  enterHud();
  backend.at("sadcat.png").delay(4s);
  // A picture that takes four seconds occupies the game's loader before the dialog asks for its
  // own.
  GameCurrent::loaderGame()->enqueueBitmapData("menu/sadcat.png", "other");
  GameCurrent::loaderGame()->loadQueue(appOwner(), [] {});
  hearOfLevel(2, 500);

  await<DlgLevelup>();
  finishDialog();
  expectServersBalance();
}

TEST_F(SpriteLevelTest, ALogoutEndsADialogThatStillWaitsForItsPicture) {
  enterHud();
  backend.at("/levelup/").delay(3s);
  hearOfLevel(2, 500);
  run(2s);

  SreqLogOut().send(appOwner(), {});
  run(5s);
  EXPECT_EQ(find<DlgLevelup>(), nullptr);
  // The reward held back for the dialog must not stay owed once the player is gone.
  EXPECT_EQ(Coin::inst().owed(), 0);
}

TEST_F(SpriteLevelTest, ALogoutDuringTheCountEndsItAndPaysNothingToTheNextAccount) {
  enterHud();
  hearOfLevel(2, 500);
  auto& dialog = await<DlgLevelup>();
  scratchReward();
  await("the count", [&] { return !findText("500", &dialog); });
  ASSERT_THAT(app().sounds().playing(), testing::Contains("score-count"));

  SreqLogOut().send(appOwner(), {});
  run(0.2s);
  EXPECT_EQ(find<DlgLevelup>(), nullptr);
  EXPECT_EQ(find<Sprite3D>(), nullptr) << "a coin still flies";
  EXPECT_THAT(app().sounds().playing(), testing::Not(testing::Contains("score-count")));

  backend.addUser("tom", "whiskers", 777);
  app().tapNamed("buttonLogin");
  submitForm("tom", "whiskers");
  enterHud();
  EXPECT_EQ(find<DlgLevelup>(), nullptr);
  // Coins left over from the old count would lift the new balance above 777.
  expectServersBalance();
}

}  // namespace
}  // namespace purr::test
