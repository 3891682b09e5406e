/*
 * Checks the way from a viewport and a card kind to the addresses of the art, and from there to
 * textures, bitmaps and sounds in the game. UILoader runs first and fills the first half of the
 * progress bar, then GameLoader fills the second. Rules on the scripted backend make chosen
 * addresses fail or answer late. Bitmap data goes through a single slot that callers wait for in
 * turn, and the tests read the order of their answers from the fixture's list.
 */
#include <gmock/gmock.h>

#include "game/data/GameCurrent.h"
#include "game/data/Kcard.h"
#include "game/data/Settings.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/SoundMan.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "game/view/SpriteCard.h"
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"

namespace purr::game {

namespace {

using testing::ElementsAre;

class LoadersTest : public test::GameTest {
 protected:
  // The app's owner holds the loader, so it outlives the call and can be returned by reference.
  static GameLoader& newLoader() { return appOwner().own<GameLoader>(Kcard::Purrvana()); }

  /// Asks for a level-up picture as a dialog would, and notes its name once it could be shown.
  void request(GameLoader& loader, const Owner& caller, const std::string& name) {
    // The callback may run long after this returns. It copies the name but refers to the loader
    // and the caller, which must therefore still exist when the slot comes free.
    loader.whenBitmapSlotFree(caller, [this, &loader, &caller, name] {
      loader.enqueueBitmapData("menu/levelup/" + name + ".png", name);
      loader.loadQueue(caller, [this, name] { answered.push_back(name); });
    });
  }

  // Names in the order of their answers; a name is added even when its picture turned out to be
  // missing.
  std::vector<std::string> answered;
};

// Neighbouring sizes pin the limits: at 1000 high the folder changes between 1799 and 1800 wide,
// and at 800 wide a height of 500 gives "assets2" while 444 falls back to "assets4".
TEST_F(LoadersTest, TheViewportPicksTheFolder) {
  startBare();
  // A wide and short window takes the scale that its height allows.
  const std::vector<std::pair<Point, std::string>> cases{
      {{799, 1280}, "assets4"},  {{800, 500}, "assets2"},   {{800, 444}, "assets4"},
      {{1799, 1000}, "assets2"}, {{1800, 1000}, "assets1"}, {{2520, 1080}, "assets1"},
      {{3000, 600}, "assets2"},  {{3200, 900}, "assets2"},  {{3200, 999}, "assets2"}};
  for (const auto& [viewport, folder] : cases) {
    AssetScale::init({0, 0, viewport.x, viewport.y});
    EXPECT_EQ(AssetScale::stfolder(), folder) << viewport.x << "x" << viewport.y;
  }
}

// A piece that holds a slash counts the same as two pieces, and popping the last piece leaves an
// empty address, not a lone slash.
TEST(URLBuilder, JoinsPiecesWithOneSlashAndStepsBack) {
  EXPECT_EQ(URLBuilder({"http://host", "assets2", "base", "share_ui"}).getURL(),
            "http://host/assets2/base/share_ui");
  EXPECT_EQ(URLBuilder().append("font").getURL(), "font");
  EXPECT_EQ(URLBuilder({"s", "base/coin_bag"}).getURL(), URLBuilder({"s", "base", "coin_bag"}).getURL());
  EXPECT_EQ(URLBuilder({"a", "b", "c"}).pop().getURL(), "a/b");
  EXPECT_EQ(URLBuilder({"a"}).pop().getURL(), "");
}

// The kind sets just an id and a folder, so whatever else is read from it below was filled in by
// default.
TEST_F(LoadersTest, AKindWithoutALookOfItsOwnTakesTheDefaultsAtTheRunsScale) {
  startBare();
  AssetScale::init({0, 0, 640, 400});
  Kcard bare;
  bare.id = 9;
  bare.stfolder = "plain";
  const Kcard& kcard = Kcard::add(std::move(bare));
  // The added kind is found again by its id as the same object, while an id that was not added
  // gives null.
  EXPECT_EQ(Kcard::fromJson("9"), &kcard);
  EXPECT_EQ(Kcard::fromId(8), nullptr);
  EXPECT_TRUE(kcard.classSretvalEnterGame && kcard.classSretvalCollect);

  const LayoutUI layoutUI = kcard.classLayoutUI();
  EXPECT_EQ(layoutUI.rectDlgScale9, (Rect{33, 28, 256, 120}));
  EXPECT_EQ(layoutUI.paddingAchieve, 5);
  EXPECT_EQ(layoutUI.colorFontMain, kWhite);
  EXPECT_EQ(layoutUI.musicMain, "");

  // The loader gets no progress callback and its answer is ignored, because the test needs just
  // the addresses that it asks for.
  appOwner().own<UILoader>(kcard, layoutUI, LoadProgress(), [](AssetManager&) {});
  run(1s);
  const std::string folder = config.assetUrl + "/assets4/card/plain/";
  EXPECT_THAT(backend.addresses(),
              testing::IsSupersetOf({folder + "ui/textures.png", folder + "ui/textures.xml",
                                     folder + "font/Myriad.png", folder + "font/Myriad.fnt"}));
}

TEST_F(LoadersTest, TheDebugSwitchPicksTheHost) {
  config.debugAssetUrl = "http://debug.test";
  for (const bool fDebug : {false, true}) {
    config.debug.fEnabled = fDebug;
    startBare();
    EXPECT_EQ(UILoader::stAssetPath(), fDebug ? config.debugAssetUrl : config.assetUrl);
  }
}

// Both loaders report to the same callback, so a second loader that started again from 0 would
// break the sorted order checked below.
TEST_F(LoadersTest, EachLoadFillsItsHalfOfTheBar) {
  startBare();
  std::vector<int> percents;
  const LoadProgress note = [&](int percent) { percents.push_back(percent); };
  bool done = false;
  appOwner().own<UILoader>(Kcard::Purrvana(), Kcard::Purrvana().classLayoutUI(), note, [&](AssetManager&) {
    // The UI loader has reported its last percentage before it answers, so 50 is already noted
    // here.
    EXPECT_EQ(percents.back(), 50);
    GameLoader& loader = newLoader();
    loader.enqueueAtlas("bonus", "planets", true);
    loader.loadQueue(
        loader, [&] { done = true; }, note);
  });
  await("a full bar", [&] { return !percents.empty() && percents.back() == 100; });
  EXPECT_TRUE(std::ranges::is_sorted(percents));
  EXPECT_THAT(backend.missingAssets(), testing::IsEmpty());
  EXPECT_THAT(backend.addresses(),
              testing::Contains(testing::EndsWith("/assets4/card/cat/bonus/win/planets.atf")));

  // The answer comes about a second after the bar is full: not yet at 0.9 s, but by 1.1 s.
  run(0.9s);
  EXPECT_FALSE(done);
  run(0.2s);
  EXPECT_TRUE(done);
}

// Each case names the art to withhold, the message, the button to tap and the number of dialogs
// then open. Missing shared art leaves two dialogs on the screen, a missing font one.
TEST_F(LoadersTest, MissingUiArtEndsTheAppThroughEitherButton) {
  struct Case {
    const char* missing;
    const char* message;
    const char* button;
    std::size_t dialogs;
  };
  for (const Case& each : {Case{"share_ui/", "while loading shared UI.  Please", "Okay", 2},
                           Case{"huggable.fnt", "An error occurred while loading UI", "X", 1}}) {
    test::Rule& rule = backend.at(each.missing).missing();
    launch();
    awaitText(each.message);
    run(5s);
    EXPECT_EQ(findAll<DlgFlashOkay>().size(), each.dialogs);
    // The game's own loader does not exist yet, since the UI failed before it.
    EXPECT_EQ(GameCurrent::loaderGame(), nullptr);
    // Waiting does not end the app; the tap does, with status 1.
    EXPECT_FALSE(app().exited());
    app().tapNamed(each.button);
    EXPECT_TRUE(app().exited());
    EXPECT_EQ(app().exitStatus(), 1);
    // Switches the rule off, so that its art loads again in the next case.
    rule.times(0);
  }
}

// A failed item counts as finished: the queue goes on to the next picture and the caller is still
// answered. What failed is then simply absent, and no message appears.
TEST_F(LoadersTest, WhatIsMissingIsSkipped) {
  startBare();
  backend.at("sadcat").missing();
  backend.at("levelup/").missing();
  GameLoader& loader = newLoader();
  loader.enqueueImage("menu/sadcat.png");
  loader.enqueueImage("menu/fatcat.png");
  request(loader, appOwner(), "0");
  run(2s);
  EXPECT_THAT(answered, ElementsAre("0"));
  EXPECT_FALSE(loader.getBitmapData("0"));
  EXPECT_FALSE(loader.getTexture("sadcat"));
  EXPECT_TRUE(loader.getTexture("fatcat"));
  EXPECT_THAT(texts(), testing::IsEmpty());
}

// The folders stay unavailable for the whole run, yet the game can be entered and a card bought.
TEST_F(LoadersTest, TheGameGoesOnWithNoneOfItsSoundsAndPictures) {
  for (const char* folder : {"/sounds/", "/anim/", "/background/", "/bigwin/", "/menu/"})
    backend.at(folder).times(test::Rule::kForEver).missing();
  enterGame();
  run(1s);
  app().tapNamed("buy");
  await<SpriteCard>();
}

// Traces the slot: "0" holds it, then "1", the picture 7, "2" and "3" queue up. Disposing the
// owner of "0" and "1" drops both, the holder of 7 never asks for a load and loses its turn, and
// so "2" and "3" are answered.
TEST_F(LoadersTest, CallersTakeTurnsAtTheBitmapSlotAndNoneCanJamIt) {
  startBare();
  backend.at("levelup/3").delay(5s);
  GameLoader& loader = newLoader();
  Owner doomed;
  request(loader, doomed, "0");
  // Filling the slot without waiting for it is a programming error and throws while "0" holds it.
  EXPECT_THROW(loader.enqueueBitmapData("menu/levelup/8.png", "8"), std::logic_error);
  request(loader, doomed, "1");
  loader.whenBitmapSlotFree(appOwner(),
                            [&] { loader.enqueueBitmapData("menu/levelup/7.png", "never loaded"); });
  request(loader, appOwner(), "2");
  request(loader, appOwner(), "3");
  doomed.dispose();

  // Picture 3 is answered 5 s after it is asked for, and that happens after the others' turns, so
  // 5 s are too few and 2 more suffice.
  run(5s);
  EXPECT_THAT(answered, ElementsAre("2"));
  EXPECT_FALSE(loader.getBitmapData("1"));
  run(2s);
  EXPECT_THAT(answered, ElementsAre("2", "3"));
  EXPECT_TRUE(loader.getBitmapData("3"));
}

// The first request is under way when the screen goes, the second and the sound come after it.
// Neither kind may answer, play or throw.
TEST_F(LoadersTest, ADisposedLoaderAnswersNothing) {
  Container& screen = startWidgets();
  GameLoader& loader = *GameCurrent::loaderGame();
  request(loader, appOwner(), "0");
  screen.dispose();
  request(loader, appOwner(), "1");
  loader.playSound("swish");
  run(3s);
  EXPECT_TRUE(answered.empty());
  EXPECT_FALSE(loader.getTexture("fatcat"));
  EXPECT_TRUE(app().sounds().played().empty());
}

// Without a volume argument this effect plays at 0.5, and an argument replaces that.
TEST_F(LoadersTest, EffectsKeepTheirVolumesAndRespectTheMute) {
  startWidgets();
  GameLoader& loader = *GameCurrent::loaderGame();
  loader.playSound("cash_register");
  loader.playSound("cash_register", 1);
  SoundMan::playScratch();
  // The delay ends after the mute is set, so this sound is missing from the three that were
  // played.
  loader.playSound("swish", {}, 0.5s);
  Settings::inst().fMuteSound = true;
  run(10s);

  const auto played = app().sounds().played();
  ASSERT_EQ(played.size(), 3U);
  EXPECT_EQ(played[0].volume, 0.5);
  EXPECT_EQ(played[1].volume, 1);
  // Setting the mute does not stop a sound that already plays: after 10 s the scratch still runs,
  // while the effects have ended.
  EXPECT_THAT(app().sounds().playing(), ElementsAre(testing::StartsWith("scratch")));

  // Once stopped, the scratch cannot start again under the mute, and a sound passed in from
  // outside is held back too.
  SoundMan::inst().stopScratch();
  SoundMan::playScratch();
  SoundMan::playExternalSound(loader.getSound("swish"), 3);
  EXPECT_FALSE(SoundMan::inst().fPlayingScratch());
  EXPECT_TRUE(app().sounds().playing().empty());
}

}  // namespace

}  // namespace purr::game
