#include <fmt/core.h>

#include "game/data/Coin.h"
#include "game/data/GameInfo.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/PromptMan.h"
#include "game/helpers/ValueTween.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/SpriteCard.h"
#include "game/view/SpriteCheevo.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgSettings.h"
#include "game/view/hud/SpriteUI.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"

namespace purr::game {
namespace {

using test::Message;

class SpriteUITest : public test::GameTest {
 protected:
  static std::string balanceShown() { return texts(&named("balance")).at(0); }

  /// Changes the achievements with which the game is entered.
  void editAchievements(const std::function<void(std::vector<Json>&)>& change) {
    backend.next(Message::EnterGame).edit([change](Json& reply) {
      std::vector<Json> records = reply["cheevo"].elements();
      change(records);
      reply.set("cheevo", Json::array(records));
    });
  }
};

TEST_F(SpriteUITest, RegisteringTurnsTheButtonIntoANamePlate) {
  enterGame();
  app().tapNamed("register");
  submitForm("Mittens", "secret1", "mittens@example.org");
  run(1s);
  EXPECT_EQ(findNamed("register"), nullptr);
  EXPECT_TRUE(shows("mittens", &named("namePlate")));
  EXPECT_EQ(balanceShown(), "7,000");

  restart();
  app().step();
  EXPECT_EQ(findNamed("register"), nullptr);
  EXPECT_TRUE(shows("mittens", &named("namePlate")));
}

/// The dark well inside the frame of the name's background, whose art is 250 by 72 with the well's inner
/// edge 10.5 in from each side.
Rect wellOf(const Rect& background) {
  constexpr double kArtWidth = 250;
  constexpr double kArtHeight = 72;
  constexpr double kFrame = 10.5;
  const double across = background.width * kFrame / kArtWidth;
  const double down = background.height * kFrame / kArtHeight;
  return {background.x + across, background.y + down, background.width - 2 * across,
          background.height - 2 * down};
}

TEST_F(SpriteUITest, ANamePlateShowsEveryNameLegiblyAndShortOnesOnOneLine) {
  struct Case {
    std::string name;
    int lines;
    /// Marks piled higher than any language writes them, which may stand over the well.
    bool piledUp = false;
    /// A line may end only where a blank parts two words; any number of lines, if `lines` is 0.
    bool partedAtBlanks = false;
    /// How large a line stands at least, as a share of a short name's line.
    double leastShare = 0.4;
    /// The lines as the plate shows them, where only one parting reads right.
    std::string shown;
  };
  const std::string eightMarks = "\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301";
  // With marks below and above the letters, a final nun that reaches below the line, a long right-to-left
  // name, and as many marks on each letter as a name may carry.
  const std::vector<Case> cases = {
      {"mittens", 1},
      {"котофей иванович", 1},
      {"bartholomew whiskerton-fluffpaws", 2},
      // A short first word, where the hyphen parts the name better than the blank.
      {"mo whiskerton-fluffpawsbartholom", 2, false, false, 0.4, "mo whiskerton-\nfluffpawsbartholom"},
      {"whiskertonfluffpawsbartholomew12", 2},
      {"عبد الرحمن بن محمد الأحمد الكبير", 2},
      {"אהרן בן נחשון", 1},
      {"דָּוִד", 1},
      {"प्रियंका शर्मा", 1},
      {"a" + eightMarks, 1, true},
      {"x" + eightMarks + "y" + eightMarks + "z" + eightMarks, 1, true},
      // Thai vowels above, of combining class 0.
      {"\u0e01\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34", 1, true},
      // Tibetan consonants stacked under the first, which are letters, not marks.
      {"སྒྲོལ་མ", 1},
      // Two lines of sixteen wide letters, which no other break lets stand larger.
      {"အောင်ဆန်းစုကြည် ဒေါ်ခင်ကြည်မြင့်", 2, false, true, 0.35},
      {"ស្រីពេជ្រ សុខា ចាន់ធា ពេជ្រចិន្ដ", 0, false, true}};
  for (const Case& each : cases) backend.addUser(each.name, "secret1");
  for (const auto [wide, high] : test::kWindowSizes) {
    restartIn({wide, high});
    enterGame();
    run(1s);
    double fullLine = 0;
    double twoLineScale = 0;
    for (const Case& each : cases) {
      // A guest logs in from the settings; a registered player logs out first.
      const bool registered = findNamed("namePlate") != nullptr;
      app().tapNamed("settings");
      app().tapText(registered ? "LOG OUT" : "LOG IN");
      if (registered) {
        await("the start screen's buttons", [] { return findNamed("buttonLogin") != nullptr; });
        app().tapNamed("buttonLogin");
      }
      submitForm(each.name, "secret1");
      await("the name plate", [] { return findNamed("namePlate") != nullptr; });
      run(1s);

      DisplayObject& plate = named("namePlate");
      const TextField& field = *findAll<TextField>(&plate).at(0);
      const Rect shown = field.stageBounds();
      const Rect background = findAll<Image>(&plate).at(1)->stageBounds();
      const std::string where = fmt::format("{}x{} {}", wide, high, each.name);
      EXPECT_TRUE(shown.liesWithin(background)) << where;
      const Rect ink = field.inkBounds();
      const Rect inkShown = Rect::spanning(field.localToGlobal(ink.topLeft()),
                                           field.localToGlobal({ink.right(), ink.bottom()}));
      const Rect well = wellOf(background);
      if (each.piledUp) {
        // The letters read at least as large as a name of two lines; only the marks stand over the well.
        EXPECT_GE(field.scaleX(), twoLineScale) << where;
        EXPECT_TRUE((Rect{inkShown.x, well.y, inkShown.width, inkShown.bottom() - well.y}.liesWithin(well)))
            << where << " letters";
      } else {
        EXPECT_TRUE(inkShown.liesWithin(well)) << where << " ink";
      }
      if (each.lines == 2) twoLineScale = std::max(twoLineScale, field.scaleX());
      const auto lines = std::ranges::count(field.text(), '\n') + 1;
      if (each.lines > 0) {
        EXPECT_EQ(lines, each.lines) << where;
      }
      if (!each.shown.empty()) {
        EXPECT_EQ(field.text(), each.shown) << where;
      }
      if (each.partedAtBlanks) {
        std::string joined = field.text();
        std::ranges::replace(joined, '\n', ' ');
        EXPECT_EQ(joined, each.name) << where;
      }
      // A short name's ink fills the well's height, which two lines share, with the gap between them.
      const double line = shown.height / static_cast<double>(lines);
      if (fullLine == 0) fullLine = line;
      EXPECT_GE(line, fullLine * each.leastShare) << where;
    }
  }
}

TEST_F(SpriteUITest, TheSecondPressOfADoubleClickOnRegisterBuysNoCard) {
  enterGame();
  app().tapNamed("register");
  fillForm("Mittens", "secret1", "mittens@example.org");
  app().doubleTap(named("buttonRegister"));
  run(2s);
  EXPECT_TRUE(findNamed("namePlate"));
  EXPECT_EQ(find<SpriteCard>(), nullptr);
  EXPECT_EQ(balanceShown(), "7,000");
  EXPECT_EQ(Coin::inst().value(), 7'000);
}

TEST_F(SpriteUITest, EscapeClosesTheStoreTheBankAndTheSettings) {
  enterGame();
  for (const char* button : {"plus", "buttonBank", "settings"}) {
    app().tapNamed(button);
    run(0.5s);
    ASSERT_TRUE(find<Dlg>()) << button;
    app().press(Key::Escape);
    app().step();
    EXPECT_FALSE(find<Dlg>()) << button;
  }
}

TEST_F(SpriteUITest, ItsButtonsOpenTheStoreAndTheSettings) {
  enterGame();
  app().tapNamed("plus");
  await<DlgBuyScreen>().close();
  app().tapNamed("settings");
  await<DlgSettings>();
}

TEST_F(SpriteUITest, TheCounterRisesWithADrainAndRestsOnTheBalance) {
  enterGame();
  const auto field = DisplayH::makeTextFieldSmall("", 10);
  const auto drain = make<ValueTween>(777, *field, nullptr, nullptr, 0.2);
  drain->update(0);
  Dispatcher::dispatchLinkTween(*drain);
  run(1s);
  EXPECT_GT(balanceShown(), "5,500");

  // Another answer lands in the middle of the drain.
  Coin::inst().update(4000);
  run(2s);
  EXPECT_EQ(balanceShown(), "4,000");
}

TEST_F(SpriteUITest, AchievementsSlideInLastFirstAndLeaveOutThoseSwitchedOff) {
  editAchievements([](std::vector<Json>& records) { records.at(1).set("cComplete", -1); });
  enterGame();
  const auto cards = findAll<SpriteCheevo>();
  const std::vector<std::string> goals{"Scratch", "Win", "Match", "Play"};
  ASSERT_EQ(cards.size(), goals.size());

  run(1.15s);
  EXPECT_GT(cards[0]->x(), cards[1]->x());
  EXPECT_LT(cards[1]->stageBounds().right(), 0);
  EXPECT_FALSE(cards[0]->takesTouches());
  run(2s);
  EXPECT_EQ(app().sounds().played("swish").size(), goals.size());
  for (std::size_t i = 0; i < goals.size(); ++i) {
    EXPECT_TRUE(shows(goals[i], cards[i])) << i;
    EXPECT_TRUE(cards[i]->takesTouches());
    EXPECT_GT(cards[i]->stageBounds().x, 0);
    EXPECT_LE(cards[i]->stageBounds().right(), get<SpriteUI>().getRectCard().x);
  }
}

TEST_F(SpriteUITest, WithoutAchievementsTheCardHasTheWholeWidth) {
  editAchievements([](std::vector<Json>& records) { records.clear(); });
  enterGame();
  EXPECT_EQ(get<SpriteUI>().getRectCard().x, 5);
}

TEST_F(SpriteUITest, AReachedGoalIsScrolledIntoView) {
  backend.completeAchievement(test::Achievement::BonusGames);
  enterGame();
  const SpriteCheevo& last = *findAll<SpriteCheevo>().back();
  run(2s);
  EXPECT_GT(last.stageBounds().bottom(), height);
  run(1s);
  EXPECT_LE(last.stageBounds().bottom(), height);
}

TEST_F(SpriteUITest, TheFifthCardPointsAtABankThatWasNeverCollected) {
  enterGame();
  const Weak<SpriteButtonBank> first = get<SpriteButtonBank>();
  Dispatcher::dispatchBankCollected();
  EXPECT_FALSE(first);

  auto& bank = get<SpriteButtonBank>();
  const Point middle = bank.stageBounds().center();
  for (const int cards : {4, 5}) {
    EXPECT_EQ(findNamed(PromptMan::kNameArrow, &bank), nullptr);
    GameInfo::loadFromObject(Json::object({{"cardsCollected", cards}}));
    Dispatcher::dispatchCollectCard();
  }
  EXPECT_NE(findNamed(PromptMan::kNameArrow, &bank), nullptr);

  app().tap(middle);
  run(0.5s);
  EXPECT_EQ(findNamed(PromptMan::kNameArrow, &bank), nullptr);
}

}  // namespace
}  // namespace purr::game
