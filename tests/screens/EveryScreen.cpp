#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "game/messaging/SreqBankUpgrade.h"
#include "game/scratch/ScratchImage.h"
#include "game/view/SpriteBigWin.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgLeaderboard.h"
#include "game/view/dlg/DlgLevelup.h"
#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/dlg/DlgSettings.h"
#include "game/view/dlgFlash/DlgFlashInput.h"
#include "game/view/dlgFlash/DlgFlashUserInput.h"
#include "game/view/hud/SpriteUI.h"
#include "game/view/list/ListLeader.h"
#include "platform/native/DesignedFile.h"
#include "platform/storage/KeyValueStore.h"
#include "support/game/HudTest.h"
#include "support/game/WindowSizes.h"

namespace purr::test {
namespace {

using namespace game;
using server::Cat;
namespace fs = std::filesystem;

/// Names that read right to left, mix directions, join emoji, stack consonants or carry many marks, on the
/// plate and in the leaderboard.
const std::vector<std::pair<std::string, std::string>> kNamesFromEverywhere = {
    {"דוד 7 כהן", "name-hebrew-digit"},
    {"محمد 2024 علي", "name-arabic-year"},
    {"علي sam", "name-arabic-latin"},
    {"عبد الرحمن بن محمد الأحمد الكبير", "name-arabic-long"},
    {"می\u200cخواهم", "name-persian"},
    {"अंकित शर्मा", "name-hindi"},
    {"🐱 🐶 🦊", "name-emoji"},
    {"👩\u200d👩\u200d👧 👍🏽", "name-emoji-joined"},
    {"🇯🇵 🇧🇷 tom", "name-flags"},
    {"ស្រីពេជ្រ សុខា ចាន់ធា ពេជ្រចិន្ដ", "name-khmer"},
    {"דָּוִד", "name-hebrew-points"},
    {"a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", "name-eight-marks"},
    {"\u0e01\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34\u0e34", "name-thai-piled"},
    {"အောင်ဆန်းစုကြည် ဒေါ်ခင်ကြည်မြင့်", "name-myanmar"},
    {"mo whiskerton-fluffpawsbartholom", "name-hyphen"},
    {"སྒྲོལ་མ", "name-tibetan"},
};

/// Plays through every screen at one window size, and keeps a picture of each in $PURRVANA_SCREENS/WxH.
class EveryScreen : public HudTest, public testing::WithParamInterface<WindowSize> {
 protected:
  EveryScreen() {
    width = GetParam().width;
    height = GetParam().height;
    const char* root = std::getenv("PURRVANA_SCREENS");
    folder = fs::path(root ? root : "screens") / fmt::format("{}x{}", width, height);
    fs::create_directories(folder);
  }

  /// Taps the text, lets what it opens settle, and keeps a picture of it.
  void tapAndShoot(std::string_view text, const std::string& picture, Seconds settle = 1s) {
    app().tapText(text);
    run(settle);
    shoot(picture);
  }

  void shoot(const std::string& name) { app().savePng(folder / (name + ".png")); }

  /// From the start screen's buttons, logs in as a registered player with that name and shows the plate.
  void shootNamePlate(const std::string& name, const std::string& picture) {
    backend.addUser(name, "secret1");
    app().tapNamed("buttonLogin");
    submitForm(name, "secret1");
    await<SpriteUI>();
    run(4s);
    shoot(picture);
  }

  void logOut() {
    app().tapNamed("settings");
    app().tapText("LOG OUT");
    awaitStartButtons();
  }

  void awaitStartButtons() {
    await("the start screen's buttons", [] { return findNamed("buttonLogin") != nullptr; });
    run(3s);
  }

  fs::path folder;
};

TEST_P(EveryScreen, IsPictured) {
  // A device that may create no more guests stays on the start screen.
  startBare();
  KeyValueStore store("usr");
  store.set("cGuestCreated", 20);
  store.flush();
  launch();
  awaitStartButtons();
  shoot("start");

  app().tapNamed("buttonRegister");
  await<DlgFlashUserInput>();
  run(1s);
  shoot("register");
  get<DlgFlashUserInput>().close();
  app().tapNamed("buttonLogin");
  app().tap(get<DesignedFile>(&await<DlgFlashUserInput>()).button("reset_pass"));
  await<DlgFlashInput>();
  run(1s);
  shoot("reset-password");
  get<DlgFlashInput>().dispose();

  shootNamePlate("котофей иванович", "name-cyrillic");
  shoot("bet");
  backend.setLevel(1, 0.99);
  backend.deal({Cat::Tabby, Cat::Black, Cat::Siamese});
  buyCard();
  run(1s);
  shoot("card");
  tapAndShoot("INFO", "card-back", 2s);
  app().tapText("BACK");
  run(2s);
  finishCard();
  collect();
  await<DlgLevelup>();
  run(1s);
  shoot("levelup");
  scratch(get<ScratchImage>(&get<DlgLevelup>()));
  awaitGone<DlgLevelup>();
  run(2s);

  app().tapNamed("plus");
  await<DlgBuyScreen>();
  run(1s);
  shoot("store-coins");
  tapAndShoot("FREE COINS!", "store-free");
  tapAndShoot("UPGRADES", "store-upgrades");
  get<DlgBuyScreen>().close();
  run(1s);

  app().tapNamed("settings");
  await<DlgSettings>();
  run(1s);
  shoot("settings");
  get<DlgSettings>().close();
  run(1s);

  app().tap(get<SpriteButtonBank>());
  await<Dlg>();
  run(1s);
  shoot("bank");
  get<Dlg>().close();
  run(1s);

  backend.deal({Cat::Golden});
  buyCard();
  finishCard();
  collect();
  await<SpriteBigWin>();
  run(3s);
  shoot("bigwin");
  awaitGone<SpriteBigWin>();

  // Nothing in the game opens the leaderboard, but its rows show names from everywhere.
  std::vector<std::string> names = {"котофей иванович", "αλέξανδρος", "李小龍",
                                    "محمد علي",         "tom 🐱",      "bartholomew whiskerton-fluffpaws",
                                    "nguyễn thị ánh"};
  for (const auto& [name, picture] : kNamesFromEverywhere) names.push_back(name);
  for (std::size_t i = 0; i < names.size(); ++i) backend.setScore(names[i], 190'000 - 10'000 * i);
  make<DlgLeaderboard>();
  run(2s);
  shoot("leaderboard");
  // A list's height at a time, until every name has been seen.
  constexpr int kFurtherPictures = 4;
  const Rect list = get<ListLeader>().stageBounds();
  for (int further = 1; further <= kFurtherPictures; ++further) {
    app().drag({list.center().x, list.bottom() - 5}, {list.center().x, list.y}, 1s);
    run(2s);
    shoot(further == 1 ? "leaderboard-further" : fmt::format("leaderboard-further-{}", further));
  }
  get<DlgLeaderboard>().close();
  run(1s);

  backend.setCoins(0);
  restart();
  await<DlgOutOfCoins>();
  run(3s);
  shoot("out-of-coins");

  logOut();
  shootNamePlate("αλέξανδρος", "name-greek");
  logOut();
  shootNamePlate("bartholomew whiskerton-fluffpaws", "name-32-characters");
  logOut();
  shootNamePlate("whiskertonfluffpawsbartholomew12", "name-32-characters-one-word");
  for (const auto& [name, picture] : kNamesFromEverywhere) {
    logOut();
    shootNamePlate(name, picture);
  }

  // A stored guest whose silent login failed after a fault in play is offered Play beside the others.
  kill();
  fs::remove(home->path() / "data/usr.json");
  enterGame();
  backend.next(protocol::Message::BankUpgrade).dropRequest();
  backend.next(protocol::Message::Authenticate).dropRequest();
  SreqBankUpgrade().send(appOwner(), {});
  await("Play", [] { return findNamed("buttonPlay") != nullptr; });
  run(3s);
  app().tapText("Okay");
  run(2s);
  shoot("start-guest");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen, testing::ValuesIn(kWindowSizes), [](const auto& size) {
  return fmt::format("w{}h{}", size.param.width, size.param.height);
});

}  // namespace
}  // namespace purr::test
