#include "game/view/dlg/DlgOutOfCoins.h"

#include <fmt/core.h>

#include "game/data/Bank.h"
#include "game/data/GameCurrent.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GameLoader.h"
#include "game/helpers/PromptMan.h"
#include "game/view/SpriteButtonBank.h"
#include "game/view/dlg/DlgBuyScreen.h"

namespace purr::game {
namespace {

constexpr double kWidthOfStage = 0.8;
constexpr double kGapCat = -40;
constexpr double kGap = 40;
constexpr double kFontsizeTitle = 120;
constexpr double kFontsize = 96;
constexpr double kScaleButton = 1.5;
constexpr double kMarginBottom = 50;
constexpr double kScaleArrow = 0.5;
/// Centres an arrow on its button, and keeps its swing clear of both button and frame.
constexpr Point kOffsetArrow{35, 15};
constexpr Seconds kDelayArrow = 1.5s;

}  // namespace

DlgOutOfCoins::DlgOutOfCoins(double coinMinBet)
    : Dlg(false, {}, false, DisplayH::getWidth() * kWidthOfStage) {
  addTitle("Need More Coins!", px(kFontsizeTitle));
  const auto cat = make<Image>(GameCurrent::loaderGame()->getTexture("sadcat"));
  cat->setX(dx());
  add(cat, px(kGapCat));

  const double xText = cat->bounds().right() + px(kGap);
  auto& text =
      addChild(DisplayH::makeTextFieldWrap(fmt::format("You Need at Least {} Coins to Play!", coinMinBet),
                                           px(kFontsize), getWidthTrue() - dx() - xText));
  text.setPosition(xText, cat->y());

  addButtons(cat->bounds().united(text.bounds()).bottom() + px(kGap));
  updateHeight(px(kMarginBottom));
}

void DlgOutOfCoins::addButtons(double y) {
  // Each button stands in an unscaled holder, since an arrow is misplaced beside a scaled target.
  auto& bank = add<Container>();
  auto& buttonBank = bank.add<SpriteButtonBank>(*GameCurrent::assetmanUICurrent());
  buttonBank.setScale(kScaleButton);
  bank.setPosition(dx(), y);

  auto& more = add<Container>();
  auto& buttonMore = more.addChild(DisplayH::makeButtonPrimary("Get More!", kScaleButton));
  buttonMore.triggered.connect(*this, [] { make<DlgBuyScreen>(*GameCurrent::assetmanUICurrent()); });

  // Where the panel is narrow for its scale band, both buttons shrink alike to keep a gap between them.
  const double room = getWidthTrue() - 2 * dx() - px(kGap);
  const double widths = bank.width() + more.width();
  if (widths > room) {
    buttonBank.setScale(kScaleButton * room / widths);
    buttonMore.setScale(kScaleButton * room / widths);
  }
  more.setPosition(getWidthTrue() - dx() - more.width(), y);

  after(kDelayArrow, [&bank, &more] {
    const Point offset = px(kOffsetArrow);
    if (Bank::inst().fCanCollect()) {
      PromptMan::inst().showPrompt(bank, PromptMan::Side::Left, kScaleArrow, offset.x, -offset.y);
    } else {
      PromptMan::inst().showPrompt(more, PromptMan::Side::Right, kScaleArrow, offset.x, offset.y);
    }
  });
}

}  // namespace purr::game
