/*
 * Covers what the game's ordinary dialogs share: layout and scaling, closing by hand or by timer,
 * the order of callbacks, the Enter key, tabs, and what remains when the screen beneath is
 * disposed. Window dimensions are set before startWidgets(), which builds the stage from them.
 * Dialogs are made directly and then found, tapped or timed as a player would meet them.
 */
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/PopupH.h"
#include "game/view/dlg/DlgLabel.h"
#include "game/view/dlg/DlgTabs.h"
#include "game/view/dlg/DlgYesNo.h"
#include "platform/display/Quad.h"
#include "support/game/GameTest.h"
#include "support/game/WindowSizes.h"

namespace purr::game {

namespace {

using DlgTest = test::GameTest;

// A minimal tabbed dialog. Each tab is named after its word and each page "page" plus that word,
// so tests can look up the two separately.
struct ThreeTabs : DlgTabs {
  ThreeTabs() : DlgTabs(*GameCurrent::assetmanUICurrent()) {
    std::vector<Ref<BuyTab>> tabs;
    for (const std::string name : {"one", "two", "three"}) {
      auto& page = add<Container>();
      page.setName("page " + name);
      tabs.push_back(make<BuyTab>(assetman(), name, page));
    }
    addTabs(tabs);
  }
};

TEST_F(DlgTest, NeedsItsArt) {
  // Starts without the UI art, which a dialog needs already in its constructor.
  startBare();
  EXPECT_THROW(make<DlgLabel>("Too early"), std::logic_error);
}

TEST_F(DlgTest, RowsStackAndALongDialogShrinksOntoTheStage) {
  width = 1920;
  height = 1080;
  startWidgets();
  const auto dlg = make<Dlg>();
  const TextField& first = dlg->addText("first");
  EXPECT_NEAR(first.y(), 50, 1e-6);
  // Each row starts 110 below the bottom of the one before; the first starts at 50.
  EXPECT_NEAR(dlg->addText("second").y(), first.bounds().bottom() + 110, 1e-6);

  for (int i = 0; i < 20; ++i) dlg->addText("more");
  dlg->showModal();
  EXPECT_EQ(dlg->scaleX(), dlg->scaleY());
  // Twenty more rows overflow the stage, so the dialog is scaled evenly down to 90% of its height,
  // here 972 of 1080, and centred at 540.
  EXPECT_NEAR(dlg->height(), height * 0.9, 5);
  EXPECT_NEAR(dlg->bounds().center().y, height / 2.0, 5);
}

// A wide and short window gets a dialog as wide as a window of the widest shape laid out by its width would.
TEST_F(DlgTest, ADialogIsCentredByItsPanelAndNoWiderThanTheFrame) {
  for (const auto [wide, high] : test::kWindowSizes) {
    width = wide;
    height = high;
    startWidgets();
    const auto dlg = make<DlgLabel>("Centred");
    // The panel is the dialog's first child. Measuring it, not the whole dialog, keeps parts that
    // stick out from shifting the centre.
    const Rect panel = dlg->children().front()->stageBounds();
    EXPECT_NEAR(panel.center().x, wide / 2.0, 1) << wide << "x" << high;
    EXPECT_NEAR(panel.center().y, high / 2.0, 1) << wide << "x" << high;
    EXPECT_NEAR(dlg->getWidthTrue(), std::min<double>(wide, high * kWidestShape) * 0.9, 1)
        << wide << "x" << high;
  }
}

TEST_F(DlgTest, AnEarlierCloseCancelsTheAutomaticOne) {
  startWidgets();
  for (const bool pressOkay : {true, false}) {
    const auto dlg = make<DlgLabel>("Thanks");
    int closes = 0;
    dlg->closed.connect(appOwner(), [&closes] { ++closes; });
    dlg->autoClose(7s);
    run(2s);
    if (pressOkay) app().tapText("OKAY");
    EXPECT_EQ(dlg->disposed(), pressOkay);
    // By now 8 s have passed, beyond the 7 s of the timer. Whether Okay came first or the timer
    // did, closed must have fired exactly once.
    run(6s);
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(DlgTest, EveryAnswerRunsNoAndYesThenRunsYes) {
  startWidgets();
  // With the last argument true, the no callback runs for each answer and YES adds its own after
  // it, hence "ny". The close button counts as a no.
  for (const auto& [button, expected] :
       std::map<std::string, std::string>{{"YES", "ny"}, {"NO", "n"}, {"", "n"}}) {
    std::string calls;
    make<DlgYesNo>(
        "Sure?", appOwner(), [&calls] { calls += 'y'; }, std::nullopt, [&calls] { calls += 'n'; }, true);
    await<DlgYesNo>();
    button.empty() ? app().tapNamed("buttonClose") : app().tapText(button);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(find<Dlg>(), nullptr);
  }
}

TEST_F(DlgTest, EnterPressesAMessagesOkayButAnswersNoQuestion) {
  startWidgets();
  std::string calls;
  make<DlgYesNo>(
      "Sure?", appOwner(), [&calls] { calls += 'y'; }, std::nullopt, [&calls] { calls += 'n'; });
  // Comes up over the question, so the first Enter belongs to it. The second Enter reaches the
  // question and must leave it open and unanswered.
  make<DlgLabel>("Thanks");
  app().press(Key::Enter);
  EXPECT_FALSE(find<DlgLabel>());
  app().press(Key::Enter);
  EXPECT_TRUE(find<DlgYesNo>());
  EXPECT_EQ(calls, "");
}

TEST_F(DlgTest, OnlyTheFailureMessageOutlivesTheScreen) {
  Container& screen = startWidgets();
  make<DlgLabel>("Failure", true, true);
  // Being disposed of with the screen is not an answer, so the no callback must not run.
  make<DlgYesNo>("Sure?", appOwner(), nullptr, std::nullopt, [] { ADD_FAILURE() << "It was closed"; });
  // Never shown and held only weakly here, so it is the screen that keeps it alive, and it must go
  // when the screen does.
  const Weak<Dlg> waitingForArt = *make<Dlg>();
  run(1s);
  EXPECT_TRUE(waitingForArt);

  screen.dispose();
  EXPECT_FALSE(waitingForArt);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Failure", "OKAY"}));
  app().tapText("OKAY");
  EXPECT_EQ(gpuStage().numChildren(), 0);
}

TEST_F(DlgTest, AClearOverlayEndsWithItsDialogEvenAtALogout) {
  Container& screen = startWidgets();
  // Applies to the overlay of the dialog made next. Once that has gone, even through the screen's
  // disposal, the usual 0.4 must be back.
  PopupH::setPopupAlpha(0);
  make<DlgLabel>("Undimmed");
  EXPECT_EQ(get<Quad>().alpha(), 0);
  screen.dispose();
  make<DlgLabel>("Dimmed");
  EXPECT_EQ(get<Quad>().alpha(), 0.4);
}

TEST_F(DlgTest, ATabShowsItsPageAlone) {
  startWidgets();
  make<ThreeTabs>()->showModal();
  EXPECT_TRUE(findNamed("page one"));
  EXPECT_FALSE(findNamed("page three"));
  app().tapNamed("three");
  // A second tap on the current tab must leave its page showing.
  app().tapNamed("three");
  EXPECT_FALSE(findNamed("page one"));
  EXPECT_TRUE(findNamed("page three"));
}

}  // namespace

}  // namespace purr::game
