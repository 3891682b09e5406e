/*
 * Runs whole app starts against a scripted backend and checks which requests went out, in what
 * order, which screen is up and who is logged in. The fixture's helpers bring the app to a known
 * state, and a test queues a fault on the backend before the step that will meet it. What a test
 * carries from one start to the next lives in the backend's accounts, in the files under the home
 * folder and, where asked for, in a keyring vault. The backend also keeps a log that grows until
 * it is cleared, so a test that compares the whole list must clear it at the right moment.
 */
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
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeyringCredentialStore.h"
#include "platform/storage/PrivateFiles.h"
#include "support/app/FakeKeyring.h"
#include "support/app/RecordingSoundDevice.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"
#include "support/game/WindowSizes.h"

namespace purr::test {
namespace {

using namespace game;
using testing::ElementsAre;
using enum protocol::Message;

class StartingUp : public GameTest {
 protected:
  // Clearing first means that a later check of `backend.messages()` sees this start's requests
  // alone. A test that calls `launch` directly has to clear the log itself if it compares the
  // whole list.
  void relaunch() {
    backend.clearLog();
    launch();
  }

  /// Waits for the buttons, and checks that they are all there is and that they stay.
  void expectButtons() {
    await("the buttons", [] { return findNamed("buttonLogin") != nullptr; });
    // The buttons can be up for a moment before something else replaces them, so the checks below
    // come only after five more seconds.
    run(5s);
    EXPECT_EQ(findAll<SpriteMain>().size(), 1U);
    EXPECT_TRUE(findNamed("buttonLogin"));
    EXPECT_FALSE(find<SpriteProgBar>());
    EXPECT_FALSE(find<SpriteGame>());
    EXPECT_FALSE(InGame::fNow());
  }

  // Checks only that the message comes, not that it is alone; `dismissTheOneMessage` also counts
  // the dialogs.
  void dismiss(std::string_view message) {
    awaitText(message);
    app().tapText("Okay");
  }

  // Needs the start screen's buttons to be up. The account is "tom" but the form gets "Tom", so
  // the login has to succeed despite the capital. The 777 coins show that this account's purse
  // replaced the one before it, and the count of one `SpriteGame` that no earlier game screen was
  // left behind.
  void logInAsTom() {
    backend.addUser("tom", "whiskers", 777);
    app().tapNamed("buttonLogin");
    submitForm("Tom", "whiskers");
    enterGame();
    EXPECT_EQ(Coin::inst().value(), 777);
    EXPECT_EQ(findAll<SpriteGame>().size(), 1U);
  }

  /// Has a guest logged out by one lost request, whose login again is lost too, and gives the guest's name.
  std::string loseGuestSession() {
    enterGame();
    // Both drops are queued before the send, because the login again follows the failure without
    // any further step by the test. With only the first, the guest would be back in the game and
    // the buttons would not stay.
    backend.next(BankUpgrade).dropRequest();
    backend.next(Authenticate).dropRequest();
    SreqBankUpgrade().send(appOwner(), {});
    expectButtons();
    dismissTheOneMessage(kDroppedForGuest);
    return Usr::inst().username.value();
  }

  /// One fault, however many requests it fails, shows one message.
  void dismissTheOneMessage(std::string_view message) {
    awaitText(message);
    // Either kind of dialog can carry a message, so the two counts are added: a second message of
    // either kind makes the sum 2 and fails.
    EXPECT_EQ(findAll<DlgFlashOkay>().size() + findAll<DlgLabel>().size(), 1U);
    app().tapText("Okay");
  }

  // A guest is told to try again in a moment, a registered player to try logging in again, so this
  // text also checks which advice was chosen.
  const std::string kDroppedForGuest = std::string(Rule::kDropped) + "  Try again in a moment.";

  /// Fails one request of the game in play, and runs until the logout that follows.
  void failInPlay() {
    backend.next(BankUpgrade).dropRequest();
    SreqBankUpgrade().send(appOwner(), {});
    // Returns as soon as the game is gone and leaves the login that follows to the caller, whose
    // backend rules decide how it ends.
    await("the logout", [] { return !InGame::fNow(); });
  }

  /// Has every run keep its credentials in `vault`. End the test with `kill`, before the store goes.
  void keepCredentialsIn(Vault& vault) {
    // The hook keeps a reference to the vault and runs at each start. `emplace` then destroys the
    // last store and builds a new one over the same vault and data folder, as a new process would
    // find the same keyring.
    beforeStart = [this, &vault](App& app) {
      vaultCredentials.emplace(home->path() / "data", std::make_unique<FakeKeyring>(vault));
      app.provide<CredentialStore>(*vaultCredentials);
    };
  }
  // Optional because it can be built only once the home folder is known, and is rebuilt at each
  // start. The fixture owns it, so it outlives a vault that is local to a test; hence the closing
  // `kill`.
  std::optional<KeyringCredentialStore> vaultCredentials;

  [[nodiscard]] std::filesystem::path usrFile() const { return home->path() / "data/usr.json"; }

  void writeMarkerFile() {
    // An `ofstream` does not create folders: without this the write would fail silently and the
    // test would run with no file.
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
  // `UserData` in place of `CreateGuest` is the sign of a resumed session. The count of 1 below
  // confirms that no second guest was made.
  EXPECT_THAT(backend.messages(), ElementsAre(UserData, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().getGuestCreated(), 1);
}

TEST_F(StartingUp, TheTwentiethGuestIsTheLast) {
  // With 19 stored, the restart makes guest number 20, the last one allowed. Once that guest is
  // logged out on purpose, a new start can neither resume nor create one, so it shows the buttons
  // and sends nothing.
  storeGuestCount(19);
  restart();
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  relaunch();
  expectButtons();
  EXPECT_TRUE(backend.requests().empty());

  // With these settings the limit no longer holds: the same stored count of 20 now goes to 21.
  config.debug = {.fEnabled = true, .fEnableMultipleGuest = true};
  restart();
  EXPECT_EQ(Usr::inst().getGuestCreated(), 21);
}

TEST_F(StartingUp, AWrongPasswordLeavesThePlayerFreeToTryAgain) {
  // A count of 20 keeps the start from making a guest, so the log holds nothing but what the
  // logins send. The refused login is logged too, which is why `Authenticate` stands twice in the
  // list below.
  storeGuestCount(20);
  launch();
  expectButtons();
  app().tapNamed("buttonLogin");
  submitForm("tom", "guessed");
  dismiss("Username/Password does not match.");
  logInAsTom();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, Authenticate, GameInfo, EnterGame));
}

TEST_F(StartingUp, RegisteringThereGivesTheGuestItsNameOrElseMakesANewAccount) {
  loseGuestSession();
  backend.setCoins(4321);
  app().tapNamed("buttonRegister");
  submitForm("kit", "whiskers", "kit@example.com");
  enterGame();
  // The guest has lost its session but is still stored, so registering turns it into "kit", and
  // its coins come along: 4321 + 2000 = 6321.
  EXPECT_EQ(backend.lastBody(RegisterUser)["fFromGuest"], Json(true));
  EXPECT_EQ(Coin::inst().value(), 4321 + 2000) << "the guest's coins and the gift for registering";
  restart();
  EXPECT_EQ(Usr::inst().username, "kit");
  EXPECT_FALSE(Usr::inst().fGuest);

  // A logout that the player asks for leaves no guest behind, so the second registration makes a
  // fresh account, with 5000 coins and nothing carried over.
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  app().tapNamed("buttonRegister");
  submitForm("lea", "whiskers", "lea@example.com");
  enterGame();
  EXPECT_EQ(backend.lastBody(RegisterUser)["fFromGuest"], Json(false));
  EXPECT_EQ(Coin::inst().value(), 5000);
}

TEST_F(StartingUp, OneFaultShowsOneMessageAndTheGuestGoesBackOnceItHasPassed) {
  const std::string guest = loseGuestSession();
  backend.setCoins(4321);
  app().tapNamed("buttonLogin");
  run(1s);
  EXPECT_FALSE(shows(guest)) << "a guest never typed its name";
  app().tapNamed("buttonClose");

  // The Play button logs the stored guest in. A lost request leaves the buttons and the guest as
  // they were, so the second press, with no fault queued, succeeds.
  backend.next(Authenticate).dropRequest();
  app().tapNamed("buttonPlay");
  dismissTheOneMessage(kDroppedForGuest);
  expectButtons();
  app().tapNamed("buttonPlay");
  enterGame();
  EXPECT_EQ(Usr::inst().username, guest);
  EXPECT_EQ(Coin::inst().value(), 4321);
}

TEST_F(StartingUp, AGuestLoggedOutByAFailureComesBackAtTheNextStart) {
  const std::string guest = loseGuestSession();
  EXPECT_EQ(backend.count(Authenticate), 1);

  backend.next(Authenticate).dropRequest();
  relaunch();
  expectButtons();
  // `Authenticate` alone: a login that fails must not be followed by `CreateGuest`, or a passing
  // fault would cost the player the guest.
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate));

  writeMarkerFile();
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
}

TEST_F(StartingUp, AGuestLoggedOutByAFailureLogsInAgainAsAStartWould) {
  enterGame();
  const auto guest = Usr::inst().username;
  backend.setCoins(4321);
  backend.clearLog();
  failInPlay();
  enterGame();
  // A dropped request is still logged, so the list opens with the `BankUpgrade` that failed. The
  // logout comes next, and then the same three requests as at a start with a stored guest but no
  // session.
  EXPECT_THAT(backend.messages(), ElementsAre(BankUpgrade, Logout, Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
  EXPECT_EQ(Coin::inst().value(), 4321);
  dismiss(Rule::kDropped);

  // Once for each failure: a request in play has worked since, so the next one has its own try.
  SreqBankUpgrade().send(appOwner(), {});
  run(1s);
  // Cleared after the request that worked, so that the count below covers the second failure only.
  backend.clearLog();
  failInPlay();
  enterGame();
  EXPECT_EQ(backend.count(Authenticate), 1);

  // The stored session is now refused, so the start's `UserData` fails and takes the same path as
  // a failure in play: logout, then one login with the guest's password.
  backend.expireSessions();
  relaunch();
  enterGame();
  dismiss("Session Id not valid.  Try again in a moment.");
  EXPECT_THAT(backend.messages(), ElementsAre(UserData, Logout, Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
}

// A lost request says nothing about the password, so the guest is kept. A refusal says that the
// password is no good, so that guest is dropped.
TEST_F(StartingUp, AGuestTriesOnceForEachFailureWhateverTheServerDoes) {
  const struct {
    const char* what;
    std::function<void(LocalBackend&)> failing;
    bool fGuestKept;
  } cases[] = {
      {"down", [](LocalBackend& server) { server.every(Authenticate).dropRequest(); }, true},
      {"refusing", [](LocalBackend& server) { server.every(Authenticate).refuse("Password did not match"); },
       false},
      {"failing after the login", [](LocalBackend& server) { server.every(GameInfo).dropRequest(); }, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // No rules are in force here, so each case starts in play: with the kept guest, or with a new
    // one after the case that refused it.
    restart();
    each.failing(backend);
    backend.clearLog();
    failInPlay();
    // A minute is long enough for a login that keeps repeating to show up in the counts.
    run(60s);
    EXPECT_EQ(backend.count(Authenticate), 1);
    // One logout follows the failure in play. Where the login works and `GameInfo` then fails, the
    // new session may be logged out as well.
    EXPECT_LE(backend.count(Logout), 2);
    EXPECT_TRUE(findNamed("buttonLogin"));
    EXPECT_FALSE(InGame::fNow());
    EXPECT_EQ(Usr::inst().fCreated(), each.fGuestKept);
    // Rules made with `every` stay in force until cleared and would spoil the next case's restart.
    backend.clearRules();
  }
}

TEST_F(StartingUp, AGuestWhoseFirstRequestInPlayAlwaysFailsIsLoggedInOnce) {
  enterGame();
  backend.clearLog();
  failInPlay();
  enterGame();
  failInPlay();  // as a tournament's first card would, bought the moment the game is reached
  run(30s);
  // Reaching the game does not earn another try; only a request in play that works does. The
  // second failure therefore ends at the buttons, with the guest still stored.
  EXPECT_EQ(backend.count(Authenticate), 1);
  EXPECT_TRUE(findNamed("buttonLogin"));
  EXPECT_TRUE(Usr::inst().fCreated());
}

TEST_F(StartingUp, TheStartScreensThreeButtonsNeverOverlap) {
  loseGuestSession();
  // Two upright rectangles are apart if one ends before the other begins on either axis. Touching
  // counts as apart: one that ends at x = 100 is clear of one that starts at x = 100.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
  };
  for (const auto [wide, high] : kWindowSizes) {
    kill();
    width = wide;
    height = high;
    // The stored guest's login has to fail again at each size, or the start would go on into the
    // game and the buttons would not come.
    backend.next(Authenticate).dropRequest();
    launch();
    dismissTheOneMessage(kDroppedForGuest);
    expectButtons();
    const Rect stage{0, 0, static_cast<double>(wide), static_cast<double>(high)};
    std::vector<Rect> buttons;
    for (const char* name : {"buttonLogin", "buttonRegister", "buttonPlay"}) {
      const DisplayObject* button = findNamed(name);
      // The pointer is used on the next line, so a missing button has to end the test here.
      ASSERT_TRUE(button) << name;
      buttons.push_back(button->stageBounds());
      EXPECT_TRUE(buttons.back().liesWithin(stage)) << wide << "x" << high << ": " << name;
    }
    EXPECT_TRUE(apart(buttons[0], buttons[1])) << wide << "x" << high << ": Login and Register";
    EXPECT_TRUE(apart(buttons[0], buttons[2])) << wide << "x" << high << ": Login and Play";
    EXPECT_TRUE(apart(buttons[1], buttons[2])) << wide << "x" << high << ": Register and Play";
  }
}

TEST_F(StartingUp, ALostAccountStoreBringsBackTheGuestAndNoOther) {
  enterGame();
  const auto first = Usr::inst().username;
  const auto password = Usr::inst().getPasswordGuest();
  backend.setCoins(4321);

  const std::string noise = "\x93\xff{\"username\":\x01\xfe";
  // The first damage keeps only the first half of the file, like a write cut short; the second
  // leaves bytes that are not JSON.
  for (const auto& damage : {std::function([](std::string& text) { text.resize(text.size() / 2); }),
                             std::function([&noise](std::string& text) { text = noise; })}) {
    // The app has to be gone before its file is touched, so that it cannot write its good state
    // over the damage.
    kill();
    std::string text = readPrivateFile(usrFile()).value();
    damage(text);
    replacePrivateFile(usrFile(), text);
    backend.clearLog();
    restart();
    // The session went with the file, so the guest comes back through its password, with
    // `Authenticate` where an intact file gives `UserData`. The coins are the server's and are
    // unharmed.
    EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
    EXPECT_EQ(Usr::inst().username, first);
    EXPECT_EQ(Coin::inst().value(), 4321);
  }

  // Given up, the guest stays lost; the next does not take its place in the credentials.
  kill();
  // Taken before the logout, while the file still describes the first guest. It is put back at the
  // end, when the credentials already point to the second.
  const std::string stored = readPrivateFile(usrFile()).value();
  restart();
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  relaunch();
  enterGame();
  const auto second = Usr::inst().username;
  EXPECT_NE(second, first);
  // Without the file only the credentials can say who the guest is, so this shows that they name
  // the second one.
  std::filesystem::remove(usrFile());
  restart();
  EXPECT_EQ(Usr::inst().username, second);
  kill();
  replacePrivateFile(usrFile(), stored);
  backend.clearLog();
  restart();
  EXPECT_EQ(Usr::inst().username, first);
  // Each guest's password has to stay with its own name: the second guest's must not have
  // overwritten the first's.
  EXPECT_EQ(Usr::inst().getPasswordGuest(), password);
}

TEST_F(StartingUp, ALostAccountStoreWhoseGuestsPasswordTheKeyringShowsNowhereAsksFirst) {
  Vault vault;
  keepCredentialsIn(vault);
  enterGame();
  const auto lost = Usr::inst().username;

  // Only the item that names the guest is left, yet the files say that the keyring was given its password.
  kill();
  std::erase_if(vault.items, [](const auto& item) { return item.first != "guest"; });
  ASSERT_TRUE(vault.items.contains("guest"));
  std::filesystem::remove(usrFile());
  relaunch();
  awaitText("Your keyring does not show your guest account's password now.");
  // Nothing may be sent until the player has chosen, since a new guest made unasked would take the
  // lost one's place.
  EXPECT_TRUE(backend.requests().empty());
  app().tapText("Play as a new guest");
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(CreateGuest, GameInfo, EnterGame));
  EXPECT_NE(Usr::inst().username, lost);
  kill();
}

TEST_F(StartingUp, AKeyringThatNeverAnsweredHoldsNoGuest) {
  Vault vault;
  vault.absent = true;
  keepCredentialsIn(vault);
  enterGame();
  const auto guest = Usr::inst().username;
  // Its password went to the files; a lost folder leaves nothing that says there is a guest.
  kill();
  // The folder held both the account file and the password. With the keyring still absent nothing
  // hints at an earlier guest, so a new one is made without a question, unlike in the test above.
  std::filesystem::remove_all(home->path() / "data");
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(CreateGuest, GameInfo, EnterGame));
  EXPECT_NE(Usr::inst().username, guest);
  kill();
}

TEST_F(StartingUp, AStandInThatTakesANameKeepsItsPlaceAndTheOldGuestComesBackAfterIt) {
  Vault vault;
  keepCredentialsIn(vault);
  enterGame();
  const auto guest = Usr::inst().username;
  backend.setCoins(4321);
  backend.addUser("tom", "whiskers", 777);

  // Registering turns the guest in play into "bobcat" without leaving the game, so the name plate
  // is the sign that it worked.
  const auto registerAsBobcat = [this] {
    app().tapNamed("register");
    submitForm("bobcat", "whiskers", "bob@example.com");
    await("the name plate", [] { return findNamed("namePlate") != nullptr; });
  };
  // The gear's login, which forgets the guest before the answer comes.
  const auto logInAsTom = [this] {
    SreqAuthenticate("tom", "whiskers", true).send(appOwner(), {});
    // The old game may still be up just after the send. Waiting for the progress bar first keeps
    // `enterGame` from taking that game for the new one.
    await<SpriteProgBar>();
    enterGame();
  };
  struct Case {
    std::string name;
    std::function<void()> takeName;
  };
  for (const auto& [name, takeName] : {Case{"bobcat", registerAsBobcat}, Case{"tom", logInAsTom}}) {
    SCOPED_TRACE(name);
    kill();
    vault.locked = true;
    replacePrivateFile(usrFile(), "not JSON");
    launch();
    awaitText("a new guest's coins are kept only if you register it.");
    app().tapText("Play as a new guest");
    enterGame();
    takeName();
    EXPECT_EQ(Usr::inst().username, name);
    const double coins = Coin::inst().value();

    kill();
    vault.locked = false;
    backend.clearLog();
    launch();
    enterGame();
    // The old guest can be opened again, yet the account that now has a name is resumed. The old
    // guest returns only after that account is logged out.
    EXPECT_THAT(backend.messages(), ElementsAre(UserData, GameInfo, EnterGame));
    EXPECT_EQ(Usr::inst().username, name);
    EXPECT_EQ(Coin::inst().value(), coins);
    EXPECT_FALSE(shows("Your guest account is back."));

    SreqLogOut().send(appOwner(), {});
    expectButtons();
    relaunch();
    enterGame();
    EXPECT_EQ(Usr::inst().username, guest);
    EXPECT_EQ(Coin::inst().value(), 4321);
    EXPECT_FALSE(shows("Your guest account is back.")) << "no stand-in was played away";
    const KeyValueStore store("usr");
    EXPECT_FALSE(store.has("fStandsInForGuest") || store.has("fGuestWaits"));
  }
  kill();
}

TEST_F(StartingUp, AGuestThatRegistersIsGivenUpEvenWhereTheKeyringKeptItsPointer) {
  Vault vault;
  keepCredentialsIn(vault);
  // A lost account file, or a logout after a registration that a locked keyring kept from forgetting the
  // guest: either way the guest is the registered account now, which the server knows by its new name.
  struct Case {
    std::string name;
    bool fLockedMeanwhile;
  };
  for (const auto& [name, fLockedMeanwhile] : {Case{"kit", false}, Case{"lea", true}}) {
    SCOPED_TRACE(name);
    enterGame();
    const auto guest = Usr::inst().username;
    // In the "lea" case the keyring is locked before the registration and cannot drop its item for
    // the guest. In the "kit" case it is open, and the account file is removed instead.
    vault.locked = fLockedMeanwhile;
    app().tapNamed("register");
    submitForm(name, "whiskers", name + "@example.com");
    await("the name plate", [] { return findNamed("namePlate") != nullptr; });
    if (fLockedMeanwhile) {
      SreqLogOut().send(appOwner(), {});
      expectButtons();
    }
    kill();
    vault.locked = false;
    if (!fLockedMeanwhile) std::filesystem::remove(usrFile());
    relaunch();
    enterGame();
    // `CreateGuest` comes first, so no login was tried under the guest's old name, which the
    // server would refuse.
    EXPECT_THAT(backend.messages(), ElementsAre(CreateGuest, GameInfo, EnterGame));
    EXPECT_NE(Usr::inst().username, guest);
    EXPECT_FALSE(shows("no longer accepts"));
    // The next case begins from no account.
    SreqLogOut().send(appOwner(), {});
    expectButtons();
    kill();
    std::filesystem::remove_all(home->path() / "data");
    // Files and vault are both emptied, since either could still name a guest and change how the
    // next case starts.
    vault.items.clear();
    backend.clearLog();
  }
}

TEST_F(StartingUp, ANewGuestMadeWhileTheStoredGuestIsLockedLeavesThatGuestsPointer) {
  Vault vault;
  keepCredentialsIn(vault);
  const std::string guest = loseGuestSession();
  // The account file still holds the guest, without a session; its pointer went to the files, its
  // password to the keyring, which is locked now.
  kill();
  // Moves the pointer by hand from the vault to the files. It has to be read before the item is
  // erased.
  const std::string pointer = vault.items.at("guest").value();
  vault.items.erase("guest");
  FileCredentialStore files(home->path() / "data");
  ASSERT_TRUE(files.set("guest", pointer) && files.set("guest.keyring", std::nullopt));
  vault.locked = true;
  relaunch();
  awaitText("Your keyring is locked");
  app().tapText("Play as a new guest");
  enterGame();
  EXPECT_NE(Usr::inst().username, guest);

  kill();
  vault.locked = false;
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
  awaitText("The guest that you played meanwhile is not kept");
  kill();
}

TEST_F(StartingUp, AStoredGuestLockedAwayWithNoStandInMadeIsAskedForAndSaysNothingOfOne) {
  Vault vault;
  keepCredentialsIn(vault);
  const std::string guest = loseGuestSession();
  kill();
  vault.locked = true;
  relaunch();
  awaitText("Your keyring is locked");
  // The player agrees to a new guest, but the server makes none. The question has to return,
  // because the account file still names the guest that is locked away.
  backend.next(CreateGuest).dropRequest();
  app().tapText("Play as a new guest");
  // No new guest came, and the guest is still locked: it is asked for again, not left behind the buttons,
  // then and at the next start.
  awaitText(Rule::kDropped);
  awaitText("Your keyring is locked");
  EXPECT_FALSE(findNamed("buttonLogin"));
  kill();
  relaunch();
  awaitText("Your keyring is locked");
  EXPECT_TRUE(backend.requests().empty());
  kill();
  vault.locked = false;
  relaunch();
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
  // Gives a late message time to appear, since a check made at once could pass too early.
  run(2s);
  EXPECT_FALSE(shows("Your guest account is back."));
  kill();
}

TEST_F(StartingUp, AGuestBackFromALockedKeyringAfterNoStandInSaysNothingOfOne) {
  Vault vault;
  keepCredentialsIn(vault);
  enterGame();
  const auto guest = Usr::inst().username;
  kill();
  vault.locked = true;
  // Here the account file is gone too, so after the failed attempt the buttons come up, where the
  // test above was asked again.
  std::filesystem::remove(usrFile());
  launch();
  awaitText("Your keyring is locked");
  // None stands in, as the server made none.
  backend.next(CreateGuest).dropRequest();
  app().tapText("Play as a new guest");
  expectButtons();
  dismissTheOneMessage(Rule::kDropped);
  kill();
  vault.locked = false;
  relaunch();
  enterGame();
  EXPECT_EQ(Usr::inst().username, guest);
  run(2s);
  EXPECT_FALSE(shows("Your guest account is back."));
  kill();
}

TEST_F(StartingUp, AGuestLockedInTheKeyringIsNeverReplacedAndComesBackOnceUnlocked) {
  Vault vault;
  keepCredentialsIn(vault);
  enterGame();
  const auto guest = Usr::inst().username;
  backend.setCoins(4321);
  const std::string locked = "Your keyring is locked, so the game cannot open your guest account.";

  kill();
  vault.locked = true;
  replacePrivateFile(usrFile(), "not JSON");
  backend.clearLog();
  launch();
  awaitText(locked);
  app().tapText("Try Again");
  awaitText(locked);
  // Trying again looks only at the keyring: while it stays locked, the same question returns and
  // nothing reaches the server.
  EXPECT_TRUE(backend.requests().empty());

  vault.locked = false;
  app().tapText("Try Again");
  enterGame();
  EXPECT_THAT(backend.messages(), ElementsAre(Authenticate, GameInfo, EnterGame));
  EXPECT_EQ(Usr::inst().username, guest);
  EXPECT_EQ(Coin::inst().value(), 4321);

  // A new guest plays meanwhile, through later starts, and gives way once the keyring answers. A keyring
  // that does not answer is not called locked.
  struct Case {
    bool fAbsent;
    bool fFolderLost;
    std::string message;
  };
  // The cases are a lost account file, a lost file together with the credentials folder, and a
  // keyring that does not answer, which has its own message.
  for (const auto& [fAbsent, fFolderLost, message] :
       {Case{false, false, locked}, Case{false, true, locked},
        Case{true, false,
             "The game cannot reach your keyring, which holds your guest account's password."}}) {
    SCOPED_TRACE(message);
    kill();
    vault.locked = !fAbsent;
    vault.absent = fAbsent;
    std::filesystem::remove(usrFile());
    if (fFolderLost) std::filesystem::remove_all(home->path() / "data/credentials");
    launch();
    awaitText(message);
    app().tapText("Play as a new guest");
    enterGame();
    const auto standIn = Usr::inst().username;
    EXPECT_NE(standIn, guest);
    restart();
    EXPECT_EQ(Usr::inst().username, standIn);
    EXPECT_FALSE(shows(message));
    kill();
    vault.locked = vault.absent = false;
    launch();
    enterGame();
    EXPECT_EQ(Usr::inst().username, guest);
    EXPECT_EQ(Coin::inst().value(), 4321);
    awaitText("The guest that you played meanwhile is not kept");
    app().tapText("OKAY");
    // Back for good: the next start resumes it, and says nothing.
    backend.clearLog();
    restart();
    EXPECT_THAT(backend.messages(), ElementsAre(UserData, GameInfo, EnterGame));
    EXPECT_EQ(Usr::inst().username, guest);
    run(2s);
    EXPECT_FALSE(shows("Your guest account is back."));
  }
  kill();
}

TEST_F(StartingUp, AGuestWhomTheServerRefusesIsForgotten) {
  const std::string guest = loseGuestSession();
  backend.next(Authenticate).refuse("Password did not match");
  launch();
  expectButtons();
  dismissTheOneMessage("The server no longer accepts your guest account's password");
  // That wording belongs to a password typed into the form, and a guest never typed one.
  EXPECT_FALSE(shows("does not match"));
  restart();
  EXPECT_NE(Usr::inst().username, guest);
}

TEST_F(StartingUp, AnAccountAnswerThatNamesNobodyIsAFailureAndSparesTheGuest) {
  enterGame();
  const auto guest = Usr::inst().username;
  const auto nameless = [this](Message msg) {
    // The reply arrives and is otherwise whole; only the name is missing, so the app itself has to
    // treat it as a failure.
    backend.next(msg).edit([](Json& reply) { reply.erase("username"); });
  };

  nameless(Authenticate);
  backend.addUser("tom", "whiskers");
  SreqAuthenticate("tom", "whiskers", true).send(appOwner(), {});
  dismiss("The server's answer was incomplete.");
  enterGame();
  EXPECT_EQ(Usr::inst().username, guest);

  // The resumed session, then the login again that follows its failure.
  nameless(UserData);
  nameless(Authenticate);
  launch();
  expectButtons();
  restart();
  EXPECT_EQ(Usr::inst().username, guest);
}

TEST_F(StartingUp, ARegisteredPlayerWhoseSessionEndedLogsInByHand) {
  loseGuestSession();
  logInAsTom();
  backend.expireSessions();
  launch();
  dismiss("Session Id not valid.  Try logging in again.");
  expectButtons();
  // Logging in as tom gave up the guest, so the ended session leads to the buttons and not to a
  // login as that guest. The form then offers the name last typed.
  EXPECT_FALSE(Usr::inst().fCreated());
  app().tapNamed("buttonLogin");
  awaitText("tom");
}

TEST_F(StartingUp, ALogoutWhileTheGameLoadsLeavesOneStartScreen) {
  launch();
  // Only the game's sprite is awaited, not the finished entry, so that the logout lands in the
  // middle of loading.
  await<SpriteGame>();
  SreqLogOut().send(appOwner(), {});
  expectButtons();
  logInAsTom();
  EXPECT_FALSE(find<SpriteMain>());
}

TEST_F(StartingUp, AnEnterGameOvertakenByALogoutIsDropped) {
  // The answer is held back for two seconds so that the logout gets ahead of it. Were it still
  // applied, the checks in `logInAsTom` would find a second game screen or the wrong coins.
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
  // Long enough for both delayed answers to arrive with tom in play. Neither may change the
  // account or bring the logo back.
  run(10s);
  EXPECT_EQ(Usr::inst().username, "tom");
  EXPECT_FALSE(findNamed("logo"));
}

TEST_F(StartingUp, AnEarlyLoginAsksForTheRulesAsTheOldAccountAndEntersAsTheNew) {
  enterGame();
  // Copied now, because the stored name changes to tom before the bodies are compared.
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
  // The guest is logged in again beneath it.
  await("the next game screen", [this] { return backend.count(EnterGame) == 2; });
  enterGame();
  EXPECT_EQ(backend.count(Logout), 1);
  EXPECT_TRUE(shows("No.  Try again in a moment.", &get<DlgLabel>()));
  app().tapText("OKAY");
  run(2s);
  EXPECT_FALSE(find<DlgLabel>());
  EXPECT_TRUE(InGame::fNow());
}

TEST_F(StartingUp, TheHudComesUpWhateverTheAnswersHold) {
  for (const Json& value :
       R"([null,"x",-1e308,1e308,2147483647,[{},1e308],{"cats":[9,9],"price":1e308}])"_json.elements()) {
    SCOPED_TRACE(value.dump());
    // Only the first round has an empty log and makes a guest; later rounds resume that guest, so
    // their first answer is the one to `UserData`.
    for (const Message msg : {backend.requests().empty() ? CreateGuest : UserData, GameInfo, EnterGame}) {
      backend.next(msg).edit([value](Json& reply) {
        reply.set("cardCurrent", value);
        for (const std::string& key : reply.keys()) {
          // The fields that identify the account keep their values, since an answer without a name
          // counts as a failure and the game would not be reached.
          if (!key.starts_with("docId") && key != "username" && key != "sessionID" && key != "card")
            reply.set(key, value);
        }
      });
    }
    restart();
    run(3s);
    // The picture is thrown away; taking it makes the app draw the odd values, so that errors from
    // drawing are caught as well.
    std::ignore = app().capture();
    // `Each` also passes on an empty list, so this message may appear but need not, and no other
    // may.
    EXPECT_THAT(app().takeErrors(), testing::Each("Too many cats not enough points"));
  }
}

TEST_F(StartingUp, ButtonsClickOnceTheGameHasLoaded) {
  enterGame();
  // Checked beforehand so that the single click counted below can only come from the tap on the
  // settings button.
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
  // One pixel below the boundary: 799 gives the constrained profile, and 800 gives the extended
  // one in the second start.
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
