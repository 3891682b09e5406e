/*
 * Lays out the back of a card: a grid of cats in two columns, with a rule above it and two below.
 * Each cat's cell shows a portrait, a name and its pay at this card's price, and what the player
 * has discovered decides whether the cat is named. Everything is built once in the constructor, so
 * a later discovery does not change a table that already stands.
 */
#include "game/card/cat/SpritePayTableCat.h"

#include "game/card/cat/ConstCat.h"
#include "game/card/cat/Kcatanim.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Palette.h"
#include "game/view/SpriteCoinLabel.h"

namespace purr::game {
namespace {

constexpr Point kFirstCat{110, 150};
constexpr double kColumnInset = 140;
// From 150, five rows end at 1050, just above the bonus rule at 1096. An eleventh cat would open a
// sixth row and run into that rule.
constexpr double kRowHeight = 180;
constexpr Rect kAreaPortrait{40, 5, 220, 170};
constexpr double kScalePortrait = 0.4;
constexpr double kScalePortraitFire = 0.32;
constexpr Point kOffsetName{290, 10};
constexpr Point kOffsetPay{290, 92};
constexpr double kFontSizeCat = 76;

constexpr double kFontSizeFactor = 96;
constexpr double kFontSizeRule = 60;
constexpr double kGapRule = 24;
constexpr double kHeightRule = 110;
constexpr double kTopMiddleRule = 24;
constexpr double kTopBonusRule = 1096;
constexpr double kTopTripleRule = 1190;
/// What the Back button takes of the top line.
constexpr double kWidthButton = 400;

}  // namespace

SpritePayTableCat::SpritePayTableCat(const GameLoader& loader, double price, double width, double widthText) {
  setTouchable(false);

  const Point step{width / 2 - px(kColumnInset), px(kRowHeight)};
  int iCell = 0;
  for (const Kcat kcat : Kcat::rg) {
    if (kcat == Kcat::Empty) continue;
    const int row = iCell / 2;
    // Cells fill from left to right, then down: iCell 5 is row 2, column 1, so its top is 150 + 2
    // * 180 = 510 before px. Empty is skipped without using up a cell.
    addCat(loader, kcat, price, px(kFirstCat) + Point{step.x * (iCell % 2), step.y * row});
    ++iCell;
  }

  const double left = (width - widthText) / 2;
  addRule("2x", kColorGold, "Cat space in the Center pays out 2x!",
          {left, px(kTopMiddleRule), widthText - px(kWidthButton), px(kHeightRule)});
  addChild(DisplayH::makeTextFieldWrap("Help Galactic Cat find his Lost Planets for huge bonuses!",
                                       px(kFontSizeRule), widthText, Kfont::PrimaryGame(), {}, Align::Center))
      .setPosition(left, px(kTopBonusRule));
  addRule("3x", kColorTriple, "Find at least 3 of the same Cat to Triple all their earnings!",
          {left, px(kTopTripleRule), widthText, px(kHeightRule)});
}

void SpritePayTableCat::addCat(const GameLoader& loader, Kcat kcat, double price, Point corner) {
  const bool fFound = ConstCat::inst().flagsetCatDiscovered.fSet(kcat.id());
  auto& cell = add<Container>();
  cell.setName("cat" + std::to_string(kcat.id()));
  cell.setPosition(corner);

  auto& portrait = cell.addChild(Kcatanim::fromKcat(kcat).getImageCardBack(loader, fFound));
  portrait.setScale(kcat == Kcat::Fire ? kScalePortraitFire : kScalePortrait);
  DisplayH::centerIn(portrait, px(kAreaPortrait));

  // An undiscovered cat hides its name, but its pay is shown all the same.
  cell.addChild(DisplayH::makeTextFieldSmall(fFound ? kcat.name() : "???", px(kFontSizeCat)))
      .setPosition(px(kOffsetName));
  if (kcat == Kcat::Galactic) {
    cell.addChild(DisplayH::makeTextFieldSmall("BONUS", px(kFontSizeCat))).setPosition(px(kOffsetPay));
  } else {
    // Rounds up just as SpriteCover::getCoinWon does, so the table agrees with what a space
    // outside the middle pays. Change the two together.
    cell.add<SpriteCoinLabel>(std::ceil(kcat.percentPay() * price), px(kFontSizeCat))
        .setPosition(px(kOffsetPay));
  }
}

void SpritePayTableCat::addRule(const std::string& factor, Color color, const std::string& rule,
                                const Rect& line) {
  auto& row = add<Container>();
  auto& textFactor =
      row.addChild(DisplayH::makeTextFieldSmall(factor, px(kFontSizeFactor), Kfont::PrimaryGame(), color));
  auto& textRule = row.addChild(DisplayH::makeTextFieldSmall(rule, px(kFontSizeRule)));
  // Centres the rule on the taller or shorter factor beside it: heights of 100 and 60 put it at
  // 20.
  textRule.setPosition(textFactor.width() + px(kGapRule), (textFactor.height() - textRule.height()) / 2);
  // The row is scaled as a whole, which keeps factor and rule in proportion. Centring has to
  // follow, since it depends on the scaled size.
  DisplayH::scaleToSize(row, line.width);
  DisplayH::centerIn(row, line);
}

}  // namespace purr::game
