/*
 * Draws a leaderboard row of a fixed size: the number at the left, and the name above the score in
 * the rest. The text fields are created empty in initialize, and commitData fills them from the
 * row's data.
 */
#include "game/view/list/ItemRendererListLeader.h"

#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Palette.h"
#include "platform/display/Image.h"

namespace purr::game {
namespace {

constexpr double kFontsizeNumber = 130;
constexpr double kFontsize = 80;
constexpr Color kColorName = 0x7BE84A;
/// The share of the row that the number has to itself, at the left.
constexpr double kNumberOfRow = 0.3;
constexpr double kMargin = 26;

}  // namespace

ItemRendererListLeader::ItemRendererListLeader(double width, double height) : _width(width), _height(height) {
  setExplicitWidth(width);
  setExplicitHeight(height);
}

void ItemRendererListLeader::initialize() {
  addBackground();

  const double x = _width * kNumberOfRow;
  // In a row 1000 wide with a scaled margin of 26, the lines start at 300 and are 674 wide.
  const double widthLine = _width - x - px(kMargin);
  const double heightLine = _height / 2 - px(kMargin);
  const Kfont& kfont = Kfont::PrimaryGame();
  _textfieldMain = DisplayH::makeTextFieldSmall("", px(kFontsizeNumber), kfont, kColorGold);
  _textfieldName = DisplayH::makeTextFieldScale("", px(kFontsize), widthLine, heightLine, kfont, kColorName);
  _textfieldName->setPosition(x, px(kMargin));
  _textfieldScore = DisplayH::makeTextFieldScale("", px(kFontsize), widthLine, heightLine);
  _textfieldScore->setPosition(x, _height / 2);
  for (const auto& text : {_textfieldMain, _textfieldName, _textfieldScore}) {
    sprite().addChild(text).setTouchable(false);
  }
}

void ItemRendererListLeader::addBackground() {
  const Texture bar = GameCurrent::getTexture(GameCurrent::layoutUICurrent()->nameTextureTopbar);
  for (const double direction : {-1.0, 1.0}) {
    auto& half = sprite().add<Image>(bar);
    half.setSize(_width, _height / 2);
    // Both halves start at the row's middle, and the negative scale flips one upwards, which
    // mirrors the texture. It multiplies the scale that setSize has produced, so it must come
    // after it.
    half.setScaleY(half.scaleY() * direction);
    half.setY(_height / 2);
  }
}

void ItemRendererListLeader::commitData() {
  // The pointer form of any_cast gives null for absent data or another type, and the row then
  // keeps its texts.
  const auto* row = std::any_cast<Row>(data());
  if (!row) return;
  _textfieldMain->setText(DisplayH::formatInteger(row->index));
  // Centred after the text is set, since the number's width depends on its digits.
  DisplayH::centerIn(*_textfieldMain, {0, 0, _width * kNumberOfRow, _height});
  _textfieldName->setText(row->score.userName);
  _textfieldScore->setText(DisplayH::formatInteger(row->score.value));
}

}  // namespace purr::game
