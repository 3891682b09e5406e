/*
 * Tests the data models without a card on screen: the bank, achievements, the user and its guest
 * passwords, settings and flag sets. `startBare` runs in the fixture, and calling it again inside
 * a test plays the part of a restart, so whatever is read after it must come from storage. Guest
 * data is split between the `usr` key-value store and the `CredentialStore`, and several tests
 * change, lock or remove one of the two to see how the other copes. `beforeStart` has to be set
 * before the restart that is to use a replacement store.
 */
#include "game/data/Bank.h"
#include "game/data/Coin.h"
#include "game/data/FlagSet.h"
#include "game/data/Kcard.h"
#include "game/data/Kcheevo.h"
#include "game/data/Level.h"
#include "game/data/Settings.h"
#include "game/data/Usr.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/KeyValueStore.h"
#include "support/game/GameTest.h"
#include "support/game/JsonText.h"

namespace purr::test {
namespace {

using namespace game;

class Models : public GameTest {
 protected:
  Models() { startBare(); }

  static void loadBank(double dtickElapsed, int levelBank = 0) {
    // A fixed time far from zero; the tests vary the distance to it, and a `dtickCollected` of
    // zero has a meaning of its own.
    constexpr double kCollected = 1e12;
    Bank::inst().loadBasicData(R"({"maxHoursInvest":48,"coinPerSecond":0.5,"hoursCanCollectCoins":2})"_json);
    Bank::inst().loadUserData(Json::object({{"dtickCollected", kCollected},
                                            {"dtickCurrent", kCollected + dtickElapsed},
                                            {"levelBank", levelBank}}));
  }
};

constexpr double kHour = TimeLeft::dtickHour;

TEST_F(Models, TheBankFillsByTheRoundedSecondUpToItsCap) {
  const struct {
    double dtickElapsed;
    int level;
    double coin;
    bool fCanCollect;
    bool fMaxed;
  } cases[] = {
      {3 * kHour + 400, 2, 21'600, true, false},
      {7'199'400, 1, 7'199, false, false},
      {7'199'500, 1, 7'200, true, false},
      {48 * kHour, 0, 86'400, true, false},
      {48 * kHour + 1000, 0, 86'400, true, true},
      {-5000, 0, 0, false, false},
      {kNaN, 0, 0, false, false},
      {1000, 99, 16, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dtickElapsed);
    loadBank(c.dtickElapsed, c.level);
    EXPECT_EQ(Bank::inst().getCoin(), c.coin);
    EXPECT_EQ(Bank::inst().fCanCollect(), c.fCanCollect);
    EXPECT_EQ(Bank::inst().fMaxed(), c.fMaxed);
  }
}

TEST_F(Models, ABankNeverCollectedHoldsOneDay) {
  loadBank(0);
  // Only the collection time is sent, so the current time and level of the first load stay in
  // force. Zero stands for no collection so far and yields a full bank of 86,400 s * 0.5 = 43,200.
  Bank::inst().loadUserData(R"({"dtickCollected":0})"_json);
  EXPECT_EQ(Bank::inst().getCoin(), 43'200);
  EXPECT_TRUE(Bank::inst().fMaxed());
}

TEST_F(Models, TheBankFollowsTheClockAndCountsAnewAfterACollection) {
  loadBank(kHour);
  const auto countUp = Bank::inst().getTimeLeftLastCollect();
  run(3s);
  // Two hours are needed, one had passed at the load and three more seconds went by.
  EXPECT_EQ(Bank::inst().getDtickUntilCollect(), kHour - 3000);
  EXPECT_EQ(Bank::inst().getTimeLeftLastCollect(), countUp);

  Bank::inst().loadUserData(Json::object({{"dtickCollected", Bank::inst().dtickCurrent()}}));
  run(1s);
  // The timer handed out earlier stops at its old reading, since a new collection brings a new
  // timer. Code that shows the count has to fetch it again.
  EXPECT_EQ(countUp->getStringShort(), "01:00:03");
  EXPECT_EQ(Bank::inst().getTimeLeftLastCollect()->getStringShort(), "00:01");
}

TEST_F(Models, AchievementsAreBuiltOnceAndUpdatedInPlace) {
  const Kcard& kcard = Kcard::Purrvana();
  const Json list = R"([{"cCurrent":5,"cComplete":5,"desc":"a"},{"cCurrent":5,"cComplete":-1}])"_json;
  // An update needs a list built before it, and a list can be built just once; both mistakes
  // throw.
  EXPECT_THROW(Kcheevo::updateCheevo(kcard, list), std::logic_error);
  Kcheevo::initializeCheevo(kcard, list);
  EXPECT_THROW(Kcheevo::initializeCheevo(kcard, list), std::logic_error);

  const auto reached = Kcheevo::getCheevoById(kcard, 0);
  const auto switchedOff = Kcheevo::getCheevoById(kcard, "1");
  EXPECT_TRUE(reached->fCompleted());
  EXPECT_TRUE(switchedOff->fShutdown());
  EXPECT_FALSE(switchedOff->fCompleted());
  // Collecting an achievement that is switched off must not reach the server.
  switchedOff->collect(appOwner(), [] {});
  EXPECT_TRUE(backend.requests().empty());

  // The new list is longer than the old one, and its extra entries are ignored. `reached` was
  // fetched earlier and still sees the update: its description stays, but without a `cComplete` it
  // no longer counts as completed.
  Kcheevo::updateCheevo(kcard, R"([{"cCurrent":6},{},{},{}])"_json);
  EXPECT_EQ(reached->desc, "a");
  EXPECT_FALSE(reached->fCompleted() || reached->fShutdown());
  EXPECT_EQ(Kcheevo::getRgCheevo(kcard).size(), 2U);
}

TEST_F(Models, EachGuestKeepsItsOwnPassword) {
  Usr::inst().fromResponse(
      R"({"username":"g1","fGuest":true,"sessionID":"s1","passwordGuest":"secret"})"_json);
  // This answer is passed with `true` and must not replace the stored session, so the restart
  // below finds s1 again.
  Usr::inst().fromResponse(R"({"username":"g1","fGuest":true,"sessionID":"s2","nameDisplay":""})"_json, true);
  startBare();
  Usr& usr = Usr::inst().fromSave();
  EXPECT_EQ(usr.getPasswordGuest(), "secret");
  EXPECT_EQ(usr.getSessionId(), "s1");
  EXPECT_FALSE(usr.nameDisplay);

  usr.fromResponse(R"({"username":"g2","fGuest":true,"fStarterBought":false})"_json);
  // The password of g1 must not pass to g2, whose answer brings none.
  EXPECT_FALSE(usr.getPasswordGuest());
  EXPECT_TRUE(usr.fStarterBought);
  usr.fromResponse(R"({"username":"g3","fGuest":true,"passwordGuest":"other"})"_json);
  usr.fromResponse(R"({"username":"tom","fGuest":false})"_json);
  // Nothing tells an answer for a guest of that name from one for another guest of that name.
  usr.fromResponse(R"({"username":"g1","fGuest":true})"_json);
  EXPECT_FALSE(usr.getPasswordGuest());
  usr.fromResponse(R"({"username":"g3","fGuest":true,"docId":"d3","passwordGuest":"other"})"_json);
  // The name is the same but the document id is not, so this is another guest and the password of
  // d3 must not be used.
  usr.fromResponse(R"({"username":"g3","fGuest":true,"docId":"d4"})"_json);
  EXPECT_FALSE(usr.getPasswordGuest());
}

TEST_F(Models, AGuestGivenAnOldNameAgainNeverReplacesTheStoredPasswordOfTheOld) {
  const auto usrFile = home->path() / "data/usr.json";
  const auto aside = home->path() / "usr.aside";
  Usr::inst().fromResponse(R"({"username":"guest1","fGuest":true,"passwordGuest":"first"})"_json);
  // Sets the first guest's store aside, so that it can be put back after a second guest has taken
  // the name.
  std::filesystem::copy_file(usrFile, aside);
  // A backend that starts anew names its first guest as the old one.
  Usr::inst().clear();
  Usr::inst().fromResponse(R"({"username":"guest1","fGuest":true,"passwordGuest":"second"})"_json);
  startBare();
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "second");

  std::filesystem::copy_file(aside, usrFile, std::filesystem::copy_options::overwrite_existing);
  startBare();
  // The old store still leads to the old password, so the second guest's password was kept beside
  // it and not written over it.
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "first");
  // A lost store brings back the guest last stored, with its own password.
  std::filesystem::remove(usrFile);
  startBare();
  Usr::inst().restoreGuest();
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "first");
}

TEST_F(Models, AStoreOfAnOlderBuildKeepsItsGuestsPassword) {
  // Lays out the password under one fixed item, with no link to a guest, as the older build did.
  service<CredentialStore>().set("passwordGuest", "secret");
  KeyValueStore store("usr");
  store.set("username", "g1");
  store.set("fGuest", true);
  store.flush();
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "secret");
  startBare();
  // The load above must have moved the password to where the new build looks, since the old item
  // is now gone.
  service<CredentialStore>().set("passwordGuest", std::nullopt);
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "secret");
}

/// A keyring that is locked: it reads nothing and keeps what it has.
class LockedKeyring final : public CredentialStore {
 public:
  Secret get(const std::string& /*item*/) override { return std::nullopt; }
  bool set(const std::string& /*item*/, const Secret& /*secret*/) override { return false; }
};

TEST_F(Models, AGuestsPasswordOutlivesARunInWhichTheKeyringWasLocked) {
  Usr::inst().fromResponse(R"({"username":"guest1","fGuest":true,"passwordGuest":"secret"})"_json);
  LockedKeyring locked;
  beforeStart = [&locked](App& app) { app.provide<CredentialStore>(locked); };
  startBare();
  // A failed read gives no password for this run, but it must not erase the link to it. The run
  // after it, with the usual store, finds the password again.
  EXPECT_FALSE(Usr::inst().fromSave().getPasswordGuest());
  beforeStart = {};
  // This restart also replaces the app that refers to `locked` before that local object is
  // destroyed.
  startBare();
  EXPECT_EQ(Usr::inst().fromSave().getPasswordGuest(), "secret");
}

/// Keeps items in memory, and refuses to store those whose names begin with `refused`.
class RefusingStore final : public CredentialStore {
 public:
  Secret get(const std::string& item) override {
    const auto held = items.find(item);
    return held == items.end() ? std::nullopt : held->second;
  }
  bool set(const std::string& item, const Secret& secret) override {
    // The check for empty is needed because each name begins with the empty string, which would
    // make the store refuse everything.
    if (!refused.empty() && item.starts_with(refused)) return false;
    items[item] = secret;
    return true;
  }

  std::map<std::string, Secret> items;
  std::string refused;
};

TEST_F(Models, AGuestsPointerIsStoredOnlyOnceItsPasswordIs) {
  RefusingStore vault;
  vault.refused = "passwordGuest";
  beforeStart = [&vault](App& app) { app.provide<CredentialStore>(vault); };
  startBare();
  Usr::inst().fromResponse(R"({"username":"guest1","fGuest":true,"passwordGuest":"secret"})"_json);
  EXPECT_FALSE(vault.get("guest")) << "it would name a password that is not there";

  vault.refused.clear();
  Usr::inst().save();
  // The pointer names the guest and the item that holds its password, so the password is found by
  // following `item` and not by a fixed name.
  const Json pointer = Json::parse(vault.get("guest").value_or("")).value_or(Json());
  EXPECT_EQ(pointer["username"].text(), "guest1");
  EXPECT_EQ(vault.get(pointer["item"].text().value_or("")), "secret");
  beforeStart = {};
  // `vault` is a local that the running app refers to, so the app is replaced before the test
  // returns.
  startBare();
}

TEST_F(Models, StoredGameIdsLoadOnlyForKnownKindsAndNeverChange) {
  KeyValueStore store("usr");
  store.set("username", "tom");
  store.set("rgkcard", R"({"0":"game","7":"other"})"_json);
  store.flush();
  Usr& usr = Usr::inst().fromSave();
  // Loading also cleans the store: the id under the unknown kind 7 is gone from it, and the known
  // one remains.
  EXPECT_EQ(KeyValueStore("usr").get("rgkcard"), R"({"0":"game"})"_json);
  EXPECT_THROW(usr.addDocIdGame(Kcard::Purrvana(), "second"), std::logic_error);
  EXPECT_EQ(usr.getDocIdGame(Kcard::Purrvana()), "game");
}

TEST_F(Models, SettingsReachTheNextRunWhenFlushedOrWhenTheAppEnds) {
  const auto file = home->path() / "data/settings.json";
  Settings::inst().init();
  Settings::inst().fMuteSound = true;
  // Nothing was flushed here, so the muted sound can reach the next run only by being saved as the
  // app ends.
  startBare();
  Settings::inst().init();
  EXPECT_EQ(Settings::inst().getObjectSave(),
            R"({"fTapScratch":false,"fMuteMusic":false,"fMuteSound":true,"fNotify":true})"_json);
  Settings::inst().fMuteSound = false;
  Settings::inst().flush();
  // With the file removed, a save at the app's end would create it again, so its absence shows
  // that no save took place.
  std::filesystem::remove(file);
  startBare();
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed since the flush";
  // Switches that were never loaded never replace what is stored.
  Settings::inst().fTapScratch = true;
  startBare();
  Settings::inst().init();
  EXPECT_FALSE(Settings::inst().fTapScratch);
  // A switch that is absent from the object reads as off, even `fNotify`, which was on in the
  // saved settings.
  Settings::inst().loadFromObject(Json::object());
  EXPECT_FALSE(Settings::inst().fNotify);
}

TEST(FlagSet, WrapsAnyNumberToThirtyTwoBits) {
  // 4294967295 is 2^32 - 1 and has its 32 bits set, as does -1 after wrapping. 4294967298.9 loses
  // its fraction and wraps to 2, so bit 1 is set and bit 0 is not.
  EXPECT_TRUE(FlagSet(4294967295.0).fSet(31));
  EXPECT_TRUE(FlagSet(-1).fSet(31));
  EXPECT_TRUE(FlagSet(4294967298.9).fSet(1));
  EXPECT_FALSE(FlagSet(4294967298.9).fSet(0));
  EXPECT_FALSE(FlagSet(-1).fSet(32));
  EXPECT_FALSE(FlagSet(kNaN).fSet(0));
  // A double this large is a multiple of 2^32, so it wraps to zero.
  EXPECT_FALSE(FlagSet(1e300).fSet(0));
}

}  // namespace
}  // namespace purr::test
