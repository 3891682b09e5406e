#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/helpers/DisplayH.h"
#include "game/helpers/VersionH.h"
#include "game/view/SpriteCheevo.h"
#include "game/view/SpriteCoinLabelTween.h"
#include "game/view/dlg/DlgBankCollect.h"
#include "game/view/dlg/DlgBuyScreen.h"
#include "game/view/dlg/DlgSettings.h"
#include "platform/display/TextField.h"
#include "support/game/HudTest.h"

namespace purr::test {
namespace {

using namespace game;

/// The font size of the field as it shows on the screen, all scales above it taken in.
double shownSize(const DisplayObject& text) {
  const auto& field = dynamic_cast<const TextField&>(text);
  const Matrix transform = field.stageTransform();
  return field.format().size * (transform.map(Point{0, 1}) - transform.map(Point{0, 0})).y;
}

using SmallTextTest = HudTest;

TEST_F(SmallTextTest, TheVersionTheBankAndTheStoresNamesReadInTheSmallestWindows) {
  for (const auto [wide, high] : kWindowSizes) {
    restartIn({wide, high});
    enterHud();
    const std::string where = fmt::format("{}x{}", wide, high);
    // Scales that multiply out to exactly the least size may fall short of it by a rounding.
    const double kLeast = DisplayH::kLeastFontSize - 0.01;

    app().tapNamed("settings");
    EXPECT_GE(shownSize(withText(VersionH::versionCurrent(), &await<DlgSettings>())), kLeast) << where;
    get<DlgSettings>().close();
    run(1s);

    // The achievements' rewards stay on their cards.
    for (auto* cheevo : findAll<SpriteCheevo>()) {
      const Rect card = cheevo->stageBounds();
      const Rect reward = find<SpriteCoinLabelTween>(cheevo)->stageBounds();
      EXPECT_LE(reward.bottom(), card.bottom()) << where;
      EXPECT_LE(reward.right(), card.right()) << where;
    }
    for (const TextField* line : findAll<TextField>(&named("buttonBank")))
      EXPECT_GE(shownSize(*line), kLeast) << where << " " << line->text();
    app().tapNamed("buttonBank");
    EXPECT_GE(shownSize(withText("INFO", &await<DlgBankCollect>())), kLeast) << where;
    get<DlgBankCollect>().close();
    run(1s);

    // The longest name in the store, on one line above its icon.
    app().tapNamed("plus");
    const auto& name = withText("Coin Meow-ntain", &await<DlgBuyScreen>());
    EXPECT_GE(shownSize(name), kLeast) << where;
    EXPECT_LT(name.height(), 2 * dynamic_cast<const TextField&>(name).format().size) << where;
  }
}

}  // namespace
}  // namespace purr::test
