#include <gmock/gmock.h>

#include <fstream>

#include "game/data/Coin.h"
#include "game/data/GameCurrent.h"
#include "game/data/Usr.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/InGame.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqBankUpgrade.h"
#include "game/messaging/SreqLogOut.h"
#include "game/view/SpriteGame.h"
#include "game/view/SpriteMain.h"
#include "game/view/SpriteProgBar.h"
#include "game/view/dlg/DlgLabel.h"
#include "platform/storage/KeyValueStore.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using enum server::Message;

class StartingUp : public GameTest {
 protected:
  void relaunch() {
    backend.clearLog();
    launch();
  }

  /// Waits for the buttons, and checks that they are all there is and that they stay.
  void expectButtons() {
    await("the buttons", [] { return findNamed("buttonLogin") != nullptr; });
    run(5s);
    EXPECT_EQ(findAll<SpriteMain>().size(), 1U);
    EXPECT_TRUE(findNamed("buttonLogin"));
    EXPECT_FALSE(find<SpriteProgBar>());
    EXPECT_FALSE(find<SpriteGame>());
    EXPECT_FALSE(InGame::fNow());
  }

  void dismiss(std::string_view message) {
    awaitText(message);
    app().tapText("Okay");
  }

  void logInAsTom() {
    backend.addUser("tom", "whiskers", 777);
    app().tapNamed("buttonLogin");
    submitForm("Tom", "whiskers");
    enterGame();
    EXPECT_EQ(Coin::inst().value(), 777);
    EXPECT_EQ(findAll<SpriteGame>().size(), 1U);
  }

  /// Has a guest logged out by one lost request, and gives the guest's name.
  std::string loseGuestSession() {
    enterGame();
    backend.next(BankUpgrade).dropRequest();
    SreqBankUpgrade().send(appOwner(), {});
    expectButtons();
    dismiss(Rule::kDropped);
    return Usr::inst().username.value();
  }

  void storeGuestCount(int count) {
    startBare();
    KeyValueStore store("usr");
    store.set("cGuestCreated", count);
    store.flush();
  }

  void writeMarkerFile() {
    std::filesystem::create_directories(home->path() / "cache/tamblewick");
    std::ofstream(home->path() / "cache/tamblewick/noddery.txt") << "Hello.";
  }
};

TEST_F(StartingUp, MakesAGuestAndResumesItsSession) {
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(CreateGuest, GameInfo, EnterGame));
  EXPECT_FALSE(find<SpriteMain>() || findNamed("logo"));
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(UserData, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().getGuestCreated(), 1);
}

TEST_F(StartingUp, TheTwentiethGuestIsTheLast) {
  storeGuestCount(19);
  restart();
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  relaunch();
  expectButtons();
  EXPECT_TRUE(backend.requests().empty());

  config.debug = {.fEnabled = true, .fEnableMultipleGuest = true};
  restart();
  EXPECT_EQ(Usr::inst().getGuestCreated(), 21);
}

TEST_F(StartingUp, AWrongPasswordLeavesThePlayerFreeToTryAgain) {
  storeGuestCount(20);
  launch();
  expectButtons();
  app().tapNamed("buttonLogin");
  submitForm("tom", "guessed");
  dismiss("Username/Password does not match.");
  logInAsTom();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, Authenticate, GameInfo, EnterGame));
}

TEST_F(StartingUp, RegisteringMakesANewAccountThatReplacesTheGuest) {
  loseGuestSession();
  app().tapNamed("buttonRegister");
  submitForm("kit", "whiskers", "kit@example.com");
  enterGame();
  EXPECT_EQ(backend.lastBody(RegisterUser)["fFromGuest"], Json(false));
  restart();
  EXPECT_EQ(Usr::inst().username, "kit");
}

TEST_F(StartingUp, AGuestLoggedOutByAFailureComesBackAtTheNextStart) {
  const std::string guest = loseGuestSession();
  EXPECT_EQ(backend.count(Authenticate), 0);

  backend.next(Authenticate).dropRequest();
  relaunch();
  expectButtons();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate));

  writeMarkerFile();
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
}

TEST_F(StartingUp, AGuestWhomTheServerRefusesIsForgotten) {
  const std::string guest = loseGuestSession();
  backend.next(Authenticate).refuse("Password did not match");
  launch();
  expectButtons();
  restart();
  EXPECT_NE(Usr::inst().username, guest);
}

TEST_F(StartingUp, AnAccountAnswerThatNamesNobodyIsAFailureAndSparesTheGuest) {
  enterGame();
  const auto guest = Usr::inst().username;
  const auto nameless = [this](Message msg) {
    backend.next(msg).edit([](Json& reply) { reply.erase("username"); });
  };

  nameless(Authenticate);
  backend.addUser("tom", "whiskers");
  SreqAuthenticate("tom", "whiskers", true).send(appOwner(), {});
  dismiss("The server's answer was incomplete.");
  expectButtons();

  // First the silent login, then the resumed session.
  for (const Message msg : {Authenticate, UserData}) {
    nameless(msg);
    launch();
    expectButtons();
    restart();
    EXPECT_EQ(Usr::inst().username, guest);
  }
}

TEST_F(StartingUp, ARegisteredPlayerWhoseSessionEndedLogsInByHand) {
  loseGuestSession();
  logInAsTom();
  backend.expireSessions();
  launch();
  dismiss("Session Id not valid.  Try logging in again.");
  expectButtons();
  EXPECT_FALSE(Usr::inst().fCreated());
  app().tapNamed("buttonLogin");
  awaitText("tom");
}

TEST_F(StartingUp, ALogoutWhileTheGameLoadsLeavesOneStartScreen) {
  launch();
  await<SpriteGame>();
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  logInAsTom();
  EXPECT_FALSE(find<SpriteMain>());
}

TEST_F(StartingUp, AnEnterGameOvertakenByALogoutIsDropped) {
  backend.next(EnterGame).delay(2s);
  launch();
  await("EnterGame", [this] { return backend.count(EnterGame) == 1; });
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  logInAsTom();
}

TEST_F(StartingUp, ALoginOvertakesASlowNewGuestAndASlowLogo) {
  writeMarkerFile();
  backend.next(CreateGuest).delay(10s);
  backend.at("logo.svg").delay(10s);
  launch();
  expectButtons();
  logInAsTom();
  run(10s);
  EXPECT_EQ(Usr::inst().username, "tom");
  EXPECT_FALSE(findNamed("logo"));
}

TEST_F(StartingUp, AnEarlyLoginAsksForTheRulesAsTheOldAccountAndEntersAsTheNew) {
  enterGame();
  const Json guest = Usr::inst().username;
  backend.addUser("tom", "whiskers");
  SreqAuthenticate("tom", "whiskers", true).send(appOwner(), {});
  await<SpriteProgBar>();
  EXPECT_FALSE(find<SpriteGame>());
  enterGame();
  EXPECT_EQ(backend.lastBody(GameInfo)["username"], guest);
  EXPECT_EQ(backend.lastBody(EnterGame)["username"], Json("tom"));
}

TEST_F(StartingUp, WithoutTheSharedArtNothingIsSentAndTheAppEnds) {
  backend.at("share_ui/textures.png").missing();
  launch();
  run(3s);
  dismiss("Error occurred while loading shared UI.");
  EXPECT_TRUE(app().exited());
  EXPECT_TRUE(backend.requests().empty());
}

TEST_F(StartingUp, AFailureShownOnTheGpuStageOutlastsTheLogoutItCauses) {
  enterGame();
  GameLoader& loader = *GameCurrent::loaderGame();
  loader.enqueueAtlas("ui2", "textures");
  loader.loadQueue(appOwner(), [] {});
  run(2s);
  backend.next(BankUpgrade).refuse("No.");
  SreqBankUpgrade().send(appOwner(), {});
  expectButtons();
  EXPECT_TRUE(shows("No.  Try logging in again.", &get<DlgLabel>()));
  app().tapText("OKAY");
  logInAsTom();
}

TEST_F(StartingUp, TheHudComesUpWhateverTheAnswersHold) {
  for (const Json& value :
       R"([null,"x",-1e308,1e308,2147483647,[{},1e308],{"cats":[9,9],"price":1e308}])"_json.elements()) {
    SCOPED_TRACE(value.dump());
    for (const Message msg : {backend.requests().empty() ? CreateGuest : UserData, GameInfo, EnterGame}) {
      backend.next(msg).edit([value](Json& reply) {
        reply.set("cardCurrent", value);
        for (const std::string& key : reply.keys()) {
          if (!key.starts_with("docId") && key != "username" && key != "sessionID" && key != "card")
            reply.set(key, value);
        }
      });
    }
    restart();
    run(3s);
    std::ignore = app().capture();
    EXPECT_THAT(app().takeErrors(), testing::Each("Too many cats not enough points"));
  }
}

TEST_F(StartingUp, ButtonsClickOnceTheGameHasLoaded) {
  enterGame();
  ASSERT_TRUE(app().sounds().played("button_click").empty());
  app().tapNamed("settings");
  EXPECT_EQ(app().sounds().played("button_click").size(), 1U);
}

TEST_F(StartingUp, MusicRestsWhileTheAppIsInTheBackground) {
  enterGame();
  ASSERT_THAT(app().sounds().playing(), ElementsAre("mischief"));
  app().deactivate();
  run(3s);
  EXPECT_THAT(app().sounds().playing(), ElementsAre());
  app().activate();
  run(1s);
  EXPECT_THAT(app().sounds().playing(), ElementsAre("mischief"));
}

TEST_F(StartingUp, TheRuntimeDecidesThePlatformAndTheWidthTheProfile) {
  width = 799;
  startBare();
  EXPECT_EQ(Kplat::current(), Kplat::Windows);
  EXPECT_EQ(app().app().runtime().gpuProfile(), GpuProfile::BaselineConstrained);
  width = 800;
  platform = Kplat::Android;
  startBare();
  EXPECT_EQ(Kplat::current(), Kplat::Android);
  EXPECT_EQ(app().app().runtime().gpuProfile(), GpuProfile::BaselineExtended);
}

}  // namespace
}  // namespace purr::test
