/*
 * Builds a row of digit boxes with an up and a down arrow each, and keeps the number only in those
 * boxes. The constructor settles the unit, lays out boxes and arrows, then shows the first value.
 * An arrow reads the number back with `valueShown`, adds its step and passes the sum to `show`,
 * which applies the minimum and splits it into digits again. Box 0 is the lowest digit, so index
 * and power of ten are the same thing throughout.
 */
#include "game/view/SpriteNumberFlipper.h"

#include <stdexcept>

#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/view/ButtonTouchExtendable.h"
#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr double kFontSize = 140;
constexpr double kBoxOverlap = 4;
constexpr double kDigitRaise = 12;
constexpr double kArrowReach = 36;

constexpr int kUp = 1;
constexpr int kDown = -1;

double powerOfTen(std::size_t exponent) {
  return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace

SpriteNumberFlipper::SpriteNumberFlipper(int digit, double valueMax, const AssetManager& assetman,
                                         const LayoutUI& layoutUI, double valueMin,
                                         std::optional<double> valueDefault, int cDigitDisallow,
                                         bool fMinimizeBet)
    : _digit(digit), _valueMin(valueMin), _valueMax(std::floor(valueMax)) {
  double value = valueDefault.value_or(valueMin);
  const int exponent = fMinimizeBet ? DisplayH::getDigitBigNum(_valueMax) : 0;
  // The suffix stands for the digits taken away: 7 digits with an exponent of 3 leave 4 boxes. The
  // locked digits are counted in coins, so they mean nothing in larger units and none is locked
  // then.
  addBoxes(std::max(1, digit - exponent), exponent > 0 ? 0 : cDigitDisallow, assetman, layoutUI);

  if (exponent > 0) {
    auto& suffix = addChild(DisplayH::makeTextFieldSmall({DisplayH::getCharEnd(_valueMax)}, px(kFontSize)));
    suffix.setPosition(_rgbox.front().area.right(), (_rgbox.back().area.height - suffix.height()) / 2);
    _unit = powerOfTen(exponent);
    _valueMin = 1;
    // The largest whole number of units strictly below the maximum: with a unit of 1000, 2,500,000
    // gives 2499 and 2,500,500 gives 2500.
    _valueMax = std::ceil(_valueMax / _unit) - 1;
    // As `setValue` does: a bet of whole units keeps its value when the unit grows, and so its scene.
    value = std::floor(value / _unit);
  }
  show(value);
}

int SpriteNumberFlipper::countDigits(double value) {
  return static_cast<int>(DisplayH::formatInteger(std::abs(value), "", /*fFull=*/true).size());
}

void SpriteNumberFlipper::addBoxes(int cBox, int cLocked, const AssetManager& assetman,
                                   const LayoutUI& layoutUI) {
  _rgbox.resize(cBox);
  double x = 0;
  // Counts down because x grows to the right while position 0 is the rightmost box. A single box
  // gets the right-hand texture.
  for (int position = cBox - 1; position >= 0; --position) {
    const std::string& nameHigher = position == cBox - 1 ? layoutUI.nameTextureBgPriceSelectorLeft
                                                         : layoutUI.nameTextureBgPriceSelectorMid;
    auto& slot = add<Image>(
        assetman.getTexture(position == 0 ? layoutUI.nameTextureBgPriceSelectorRight : nameHigher));
    slot.setX(x);
    x += slot.width() - px(kBoxOverlap);
    _rgbox[position] = {DisplayH::makeTextFieldSmall("0", px(kFontSize)), slot.bounds()};
    addChild(_rgbox[position].text).setTouchable(false);
  }
  for (int position = 0; position < cBox; ++position) {
    addArrow(assetman.getTexture(layoutUI.nameTextureButtonUp), position, kUp, position < cLocked);
    addArrow(assetman.getTexture(layoutUI.nameTextureButtonDown), position, kDown, position < cLocked);
  }
}

void SpriteNumberFlipper::addArrow(const Texture& texture, int position, int direction, bool fLocked) {
  const Rect& box = _rgbox[position].area;
  auto& arrow = add<ButtonTouchExtendable>(texture, "", px(kArrowReach), px(kArrowReach));
  arrow.setName((direction == kUp ? "up" : "down") + std::to_string(position));
  arrow.setPosition(box.center().x - arrow.width() / 2, direction == kUp ? -arrow.height() : box.bottom());
  arrow.setVisible(!fLocked);
  // The step applies to the whole number, so digits carry: 19 plus 1 shows 20. Above the maximum
  // it stops there, and `show` catches a step below the minimum.
  arrow.triggered.connect(*this, [this, step = direction * powerOfTen(position)] {
    show(std::min(valueShown() + step, _valueMax));
    change.emit();
  });
}

void SpriteNumberFlipper::show(double value) {
  double rest = std::fmax(_valueMin, roundHalfUp(value));
  if (countDigits(rest) > _digit) throw std::logic_error("can't show this value");

  for (Box& box : _rgbox) {
    // With three boxes 305 is stored as 5, 0, 3. A single box takes the whole number, so 12 stays
    // 12 instead of losing its ten.
    box.digit = _rgbox.size() == 1 ? rest : std::fmod(rest, 10);
    rest = std::floor(rest / 10);
    box.text->setText(DisplayH::formatInteger(box.digit, "", /*fFull=*/true));
    DisplayH::centerIn(*box.text, box.area);
    box.text->moveBy(0, -px(kDigitRaise));
  }
}

double SpriteNumberFlipper::valueShown() const {
  double value = 0;
  for (std::size_t i = 0; i < _rgbox.size(); ++i) value += _rgbox[i].digit * powerOfTen(i);
  return value;
}

}  // namespace purr::game
