/*
 * Tests how settings and credentials are kept on disk and in a keyring, above all when something
 * goes wrong: damaged files, links, a full disk, no free handles, a locked or missing keyring.
 * Stores are made anew to stand for another run of the program, so what a second one reads must
 * have been saved by the first. Vault plays the keyring's lasting content and outlives the stores
 * that restart() makes from it. FullDisk and NoFileHandles change limits of the whole process and
 * therefore live in small blocks around the calls that should fail.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/Directories.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/KeyringCredentialStore.h"
#include "platform/storage/PrivateFiles.h"
#include "support/app/FakeKeyring.h"
#include "support/app/TestApp.h"

namespace purr::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// While it lives, no file can grow past a few bytes.
class FullDisk {
 public:
  // Lowers only the soft limit, to 4 bytes. The hard limit stays as it was, because an ordinary
  // process could not raise it again.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit tight{4, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    // The limit goes first: with the old handler back while the limit still held, a write could
    // end the process.
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  // Set before the constructor's body runs, so the signal is already ignored when the limit
  // starts. A write that goes too far then fails with an error instead of killing the tests.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, no file can be opened, as when the process has used up its handles for a moment.
class NoFileHandles {
 public:
  NoFileHandles() {
    // The sanitizer checks the type of an object through a pipe, which would be refused here, unless it has
    // met that type before: the failures met here, their category, and the log's formatting of them.
    {
      const std::system_error failure(EMFILE, std::generic_category());
      const std::runtime_error other("");
      static_cast<void>(failure.code().category() == std::generic_category());
      for (const std::exception* error : std::initializer_list<const std::exception*>{&failure, &other}) {
        trace("{}: {}", std::string("warming"), error->what());
      }
    }
    getrlimit(RLIMIT_NOFILE, &_before);
    // A soft limit of 0 refuses each new handle with EMFILE, while files that are already open go
    // on working.
    const rlimit none{0, _before.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoFileHandles() { setrlimit(RLIMIT_NOFILE, &_before); }

 private:
  rlimit _before{};
};

class StorageTest : public testing::Test {
 protected:
  /// Every byte under the data directory; also checks that nobody else may read any of it.
  std::string everythingStored() {
    std::string bytes;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      // Masks out the owner's rights; any bit that remains would let the group or others in.
      EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
      if (entry.is_regular_file()) bytes += readPrivateFile(entry).value_or("");
    }
    return bytes;
  }

  /// The credential store of a new run.
  KeyringCredentialStore restart() { return {data, std::make_unique<FakeKeyring>(vault)}; }

  // Comes first because it provides the Directories service from which data is set.
  TestApp app;
  fs::path data = service<Directories>().data;
  Vault vault;
};

TEST_F(StorageTest, AStoreKeepsWhatWasFlushedAndNothingElse) {
  KeyValueStore store("usr");
  // A null value differs from a missing one: has() must still find it after reopening.
  store.set("none", Json());
  store.set("cards", Json::object({{"1", "doc"}}));
  store.set("removed", 1);
  store.remove("removed");
  ASSERT_TRUE(store.flush());
  // Set after the flush, so only this object knows it and the reopened store must not.
  store.set("late", true);

  const KeyValueStore reopened("usr");
  EXPECT_TRUE(reopened.has("none"));
  EXPECT_EQ(reopened.get("cards")["1"].text(), "doc");
  // Another name means another file, so nothing from "usr" shows up in "settings".
  EXPECT_FALSE(reopened.has("removed") || reopened.has("late") || KeyValueStore("settings").has("none"));
}

TEST_F(StorageTest, EveryCorruptStoreIsSetAsideAndReadsAsEmpty) {
  // Broken off, valid but not an object, and empty. Each round writes over the good file that the
  // last one flushed.
  for (const char* content : {R"({"first":)", R"(["second"])", ""}) {
    replacePrivateFile(data / "usr.json", content);
    KeyValueStore store("usr");
    EXPECT_FALSE(store.has("first"));
    store.set("fresh", 1);
    EXPECT_TRUE(store.flush());
  }
  // Both damaged texts are still there after three rounds, so setting one aside does not overwrite
  // another. Their names differ.
  EXPECT_THAT(everythingStored(), AllOf(HasSubstr("first"), HasSubstr("second"), HasSubstr("fresh")));
  EXPECT_TRUE(app.logged("usr.json"));
}

TEST_F(StorageTest, AStoreThatIsALinkIsNeitherReadNorWrittenThrough) {
  const fs::path elsewhere = app.home()->path() / "planted.json";
  replacePrivateFile(elsewhere, R"({"username":"mallory"})");
  fs::create_directories(data);
  fs::create_symlink(elsewhere, data / "usr.json");

  KeyValueStore store("usr");
  EXPECT_FALSE(store.has("username"));
  store.set("username", "tom");
  // The flush replaces the link itself with a file. Writing through it would change the file
  // elsewhere, which has to keep its old text.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(readPrivateFile(elsewhere), R"({"username":"mallory"})");
  EXPECT_EQ(KeyValueStore("usr").get("username").text(), "tom");
}

TEST_F(StorageTest, AFailedFlushKeepsTheOldContentAndCanBeRepeated) {
  KeyValueStore store("usr");
  store.set("name", "old");
  store.flush();
  // Taken over the whole folder, so the comparison after the failure would also notice a
  // half-written draft with something in it.
  const std::string before = everythingStored();
  store.set("name", "new");
  {
    const FullDisk full;
    EXPECT_FALSE(store.flush());
  }
  EXPECT_EQ(everythingStored(), before);
  EXPECT_TRUE(app.logged("usr.json"));

  // Nothing was set in between: the store still knows that it has something to write.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(KeyValueStore("usr").get("name").text(), "new");
}

TEST_F(StorageTest, ACredentialFileIsEncryptedAndOneThatWasAlteredReadsAsNone) {
  FileCredentialStore(data).set("password", "whiskers");
  EXPECT_THAT(everythingStored(), Not(HasSubstr("whiskers")));
  // A second object has to find the key that the first one saved, or it could not open the item.
  FileCredentialStore store(data);
  EXPECT_EQ(store.get("password"), "whiskers");

  const fs::path file = data / "credentials/password.sealed";
  const std::string sealed = readPrivateFile(file).value_or("");
  // One byte too many fails the check of the sealed content, and nine bytes are too few to be
  // opened at all. Both read as no password rather than as garbage or an exception.
  for (const std::string& altered : {sealed + "x", sealed.substr(0, 9)}) {
    replacePrivateFile(file, altered);
    EXPECT_EQ(store.get("password"), std::nullopt);
  }
  store.set("password", "paws");
  EXPECT_EQ(store.get("password"), "paws");
  // Setting no value is how an item is removed.
  store.set("password", std::nullopt);
  EXPECT_EQ(store.get("password"), std::nullopt);
}

TEST_F(StorageTest, ACredentialKeyThatIsALinkIsSetAsideAndNotWrittenThrough) {
  const fs::path elsewhere = app.home()->path() / "planted.key";
  const std::string planted(32, 'k');
  replacePrivateFile(elsewhere, planted);
  fs::create_directories(data / "credentials");
  fs::create_symlink(elsewhere, data / "credentials/key");

  FileCredentialStore(data).set("password", "whiskers");
  // Reading it back with a new store shows that a fresh key was saved in the folder. The planted
  // key is neither used nor changed.
  EXPECT_EQ(FileCredentialStore(data).get("password"), "whiskers");
  EXPECT_EQ(readPrivateFile(elsewhere), planted);
  EXPECT_TRUE(app.logged("key"));
}

TEST_F(StorageTest, ALockedKeyringLosesNoPasswordAndGivesItUpOnceUnlocked) {
  restart().set("password", "whiskers");
  EXPECT_EQ(vault.items["password"], "whiskers");
  // While the keyring takes the password, the file store must not have a copy of it.
  EXPECT_EQ(FileCredentialStore(data).get("password"), std::nullopt);

  vault.locked = true;
  auto lockedRun = restart();
  EXPECT_EQ(lockedRun.get("password"), std::nullopt);
  // get() gives no value in both cases, and fLocked() tells them apart: this one exists but cannot
  // be had now, while the other was never stored.
  EXPECT_TRUE(lockedRun.fLocked("password"));
  EXPECT_EQ(lockedRun.get("never stored"), std::nullopt);
  EXPECT_FALSE(lockedRun.fLocked("never stored"));
  // A removal while the keyring is locked must not make the password vanish, as the later reads
  // show.
  lockedRun.set("password", std::nullopt);
  vault.locked = false;
  EXPECT_EQ(lockedRun.get("password"), std::nullopt) << "not asked again before a retry";
  // A store remembers that the keyring refused it, so unlocking has no effect on it before this
  // call.
  lockedRun.retry();
  EXPECT_EQ(lockedRun.get("password"), "whiskers");
  EXPECT_FALSE(lockedRun.fLocked("password"));

  vault.locked = false;
  EXPECT_EQ(restart().get("password"), "whiskers");
  restart().set("password", std::nullopt);
  EXPECT_EQ(vault.items["password"], std::nullopt);
}

TEST_F(StorageTest, ARemovalThatTheKeyringRefusesFailsAndKeepsWhatSaysItIsThere) {
  restart().set("password", "whiskers");
  // This run reads the password while the keyring is open and can go on answering with it after
  // the refusal.
  auto run = restart();
  ASSERT_EQ(run.get("password"), "whiskers");
  // Read before, refused now: as when another copy sits in a collection that is locked.
  vault.locked = true;
  EXPECT_FALSE(run.set("password", std::nullopt));
  EXPECT_EQ(run.get("password"), "whiskers");
  vault.locked = false;
  // Now no keyring answers at all. That the password exists is known only from the mark in the
  // credentials folder, which the failed removal must have left in place.
  vault.absent = true;
  auto absentRun = restart();
  EXPECT_EQ(absentRun.get("password"), std::nullopt);
  EXPECT_TRUE(absentRun.fLocked("password")) << "still marked as kept in the keyring";

  // What the keyring gives up, or never held, is removed for good.
  vault.absent = false;
  EXPECT_TRUE(restart().set("password", std::nullopt));
  EXPECT_EQ(vault.items["password"], std::nullopt);
  vault.absent = true;
  // Without a keyring this goes to a file, so its removal takes the other path.
  ASSERT_TRUE(restart().set("notes", "paws"));
  EXPECT_TRUE(restart().set("notes", std::nullopt));
  // A last run finds neither values nor marks, so both removals were complete.
  auto lastRun = restart();
  for (const char* item : {"password", "notes"}) {
    EXPECT_EQ(lastRun.get(item), std::nullopt) << item;
    EXPECT_FALSE(lastRun.fLocked(item)) << item;
  }
}

TEST_F(StorageTest, WhatTheKeyringHoldsIsFoundWhenTheCredentialsFolderIsLost) {
  restart().set("guest", "pointer");
  // Removes the files and the marks with them, but leaves the vault, which stands for a keyring
  // that knows more than the folder does.
  const auto loseFolder = [this] {
    fs::remove_all(data);
    fs::create_directories(data);
  };
  loseFolder();
  vault.locked = true;
  // Even a locked keyring tells that it holds the item, so the item counts as locked and not as
  // absent.
  auto lockedRun = restart();
  EXPECT_EQ(lockedRun.get("guest"), std::nullopt);
  EXPECT_TRUE(lockedRun.fLocked("guest")) << "held by the keyring, though no file says so";
  EXPECT_TRUE(lockedRun.fKeyringLocked());
  EXPECT_FALSE(lockedRun.fLocked("never stored"));

  vault.locked = false;
  loseFolder();
  // Reading it from the keyring also writes the mark again. The next run relies on that, as it
  // finds no keyring and still knows of the item.
  EXPECT_EQ(restart().get("guest"), "pointer");
  vault.absent = true;
  auto absentRun = restart();
  EXPECT_EQ(absentRun.get("guest"), std::nullopt);
  EXPECT_TRUE(absentRun.fLocked("guest")) << "marked as kept in the keyring";
  EXPECT_FALSE(absentRun.fKeyringLocked()) << "no keyring answered";
  loseFolder();
  // Now mark and keyring are both gone, and the item can no longer be told from one that was never
  // stored.
  auto unmarkedRun = restart();
  EXPECT_EQ(unmarkedRun.get("guest"), std::nullopt);
  EXPECT_FALSE(unmarkedRun.fLocked("guest")) << "nothing says it exists";
}

TEST_F(StorageTest, AMarkedItemThatTheKeyringShowsNowhereIsAwayNotGone) {
  restart().set("guest", "pointer");
  // Removed behind the store's back, with the mark left in the folder. The keyring is open and
  // answers, so the state is "misses" and not "locked".
  vault.items.erase("guest");
  auto run = restart();
  EXPECT_EQ(run.get("guest"), std::nullopt);
  EXPECT_TRUE(run.fLocked("guest"));
  EXPECT_TRUE(run.fKeyringMisses());
  EXPECT_FALSE(run.fKeyringLocked());

  vault.items["guest"] = "pointer";
  // The item is back, but the store looks again only after a retry.
  run.retry();
  EXPECT_EQ(run.get("guest"), "pointer");
  EXPECT_FALSE(run.fLocked("guest") || run.fKeyringMisses());
}

TEST_F(StorageTest, ADamagedKeyIsSetAsideAndNeverTheItemsItSealed) {
  const fs::path folder = data / "credentials";
  const fs::path key = folder / "key";
  const fs::path item = folder / "password.sealed";
  // The second case leaves the bytes of the key intact and makes only the way to them a link,
  // which is reason enough to set it aside.
  const struct {
    const char* damage;
    std::function<void()> apply;
  } cases[] = {
      {"cut by a byte", [&] { replacePrivateFile(key, readPrivateFile(key)->substr(1)); }},
      {"a link to a copy of itself",
       [&] {
         fs::copy_file(key, folder / "copy");
         fs::remove(key);
         fs::create_symlink(folder / "copy", key);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    // Each case starts with a new key and no files set aside by the case before.
    fs::remove_all(folder);
    ASSERT_TRUE(FileCredentialStore(data).set("password", "whiskers"));
    const std::string sealed = readPrivateFile(item).value();
    c.apply();

    FileCredentialStore store(data);
    EXPECT_EQ(store.get("password"), std::nullopt);
    // Without its key the item cannot be opened, but it is not to blame: reading leaves it byte
    // for byte in place, so the old key could still open it.
    EXPECT_EQ(readPrivateFile(item), sealed);
    // Asks about the entry itself. A plain exists() would follow the link and answer for its
    // target.
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / "key.corrupt")));
    // A new key seals what comes next; what the old one sealed is kept beside it.
    EXPECT_TRUE(store.set("password", "paws"));
    EXPECT_EQ(FileCredentialStore(data).get("password"), "paws");
    EXPECT_EQ(readPrivateFile(folder / "password.sealed.corrupt"), sealed);
  }
}

TEST_F(StorageTest, ACredentialThatCannotBeReadNowIsLeftAsItIs) {
  FileCredentialStore store(data);
  ASSERT_TRUE(store.set("password", "whiskers"));
  {
    // Begins after the first set, so key and item are already on disk and only reaching them
    // fails.
    const NoFileHandles none;
    EXPECT_EQ(store.get("password"), std::nullopt);
    EXPECT_FALSE(store.set("password", "paws")) << "nothing unread is written over";
  }
  // The same object reads it again, so a passing failure is not remembered.
  EXPECT_EQ(store.get("password"), "whiskers");
  // The two entries are the key and the sealed item. A third would be something set aside or a
  // draft left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(data / "credentials"), fs::directory_iterator()), 2)
      << "nothing set aside";
}

TEST_F(StorageTest, AKeyOrItemThatCannotBeReadNowLeavesBothAsTheyAre) {
  const fs::path folder = data / "credentials";
  ASSERT_TRUE(FileCredentialStore(data).set("password", "whiskers"));
  const std::string key = readPrivateFile(folder / "key").value();
  const std::string sealed = readPrivateFile(folder / "password.sealed").value();
  // Only the one file is refused, as a passing lack of permission would; the other reads as ever.
  for (const std::string refused : {"key", "password.sealed"}) {
    SCOPED_TRACE(refused);
    // The store reads through this function, which makes it possible to refuse one file and let
    // the other through. The checks below call readPrivateFile() directly and are not refused.
    FileCredentialStore store(data, [&refused](const fs::path& file) {
      if (file.filename() == refused) throw std::system_error(EACCES, std::generic_category());
      return readPrivateFile(file);
    });
    EXPECT_EQ(store.get("password"), std::nullopt);
    // Setting a new value has to fail even if only the key is refused. A new key in its place
    // would leave the old item without the one that opens it.
    EXPECT_FALSE(store.set("password", "paws")) << "nothing unread is written over";
    EXPECT_EQ(readPrivateFile(folder / "key"), key);
    EXPECT_EQ(readPrivateFile(folder / "password.sealed"), sealed);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
        << "nothing set aside";
  }
  EXPECT_EQ(FileCredentialStore(data).get("password"), "whiskers");
}

TEST_F(StorageTest, AFailedWriteIsReportedAndTheOldSecretStillReads) {
  // Without a keyring the password goes to a file, which is what the full disk can hinder.
  vault.absent = true;
  auto run = restart();
  ASSERT_TRUE(run.set("password", "whiskers"));
  {
    const FullDisk full;
    EXPECT_FALSE(run.set("password", "a much longer password than a full disk takes"));
    EXPECT_FALSE(FileCredentialStore(data).set("other", "paws"));
  }
  // Both the run that failed and a new one give the old value, so neither its memory nor the file
  // took on the new one.
  EXPECT_EQ(run.get("password"), "whiskers");
  EXPECT_EQ(restart().get("password"), "whiskers");
  EXPECT_EQ(restart().get("other"), std::nullopt);
}

TEST_F(StorageTest, DraftsLeftByAnEarlierRunAreRemovedAndNothingElse) {
  // A draft has the name of a file that the store writes, a dot and six letters or digits.
  const std::vector<fs::path> drafts = {data / "usr.json.a1B2c3", data / "credentials/key.Zz09aQ",
                                        data / "credentials/guest.sealed.x7Yq2w"};
  // These come close: "corrupt" has seven letters, "sqlite" has six but follows no name of these
  // stores, the settings draft belongs to a store that is not opened here, and "notes" lacks the
  // ending of a sealed item.
  const std::vector<fs::path> kept = {data / "usr.json.corrupt", data / "backend.sqlite",
                                      data / "settings.json.a1B2c3", data / "credentials/notes.a1B2c3"};
  for (const auto& file : drafts) replacePrivateFile(file, "session");
  for (const auto& file : kept) replacePrivateFile(file, "keep");
  // Making the stores is enough to clear up; nothing is read or set.
  const KeyValueStore store("usr");
  const FileCredentialStore credentials(data);
  for (const auto& file : drafts) EXPECT_FALSE(fs::exists(file)) << file;
  for (const auto& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(StorageTest, APasswordSetWithoutTheKeyringOutranksTheOneInIt) {
  restart().set("password", "old");
  vault.locked = true;
  // The keyring is locked and still holds "old", so the new password goes to a file. Once it is
  // open again there are two values, and the one in the file must win.
  restart().set("password", "new");
  vault.locked = false;
  EXPECT_EQ(restart().get("password"), "new");
  // This time the keyring is open. The file from before must not hide the newer value.
  restart().set("password", "newest");
  EXPECT_EQ(restart().get("password"), "newest");
}

TEST(Directories, FollowTheEnvironmentButIgnoreARelativePath) {
  // Runs in a child process, so the changed environment does not reach the other tests. It reports
  // through its exit status, as a failed check in the child would not be counted here.
  const auto check = [] {
    setenv("HOME", "/home/cat", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_CACHE_HOME", "relative", 1);
    // The absolute data path is taken as it is. The relative cache path is ignored in favour of
    // .cache in the home folder.
    const auto directories = Directories::fromEnvironment("app");
    _exit(directories.data == "/data/app" && directories.cache == "/home/cat/.cache/app" ? 0 : 1);
  };
  // In this style the child starts the test program afresh instead of going on from a fork, which
  // is unreliable when other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace purr::test
