#pragma once

#include <optional>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace purr::game {

struct LayoutUI;

/// A number that is set digit by digit, like a combination lock. Amounts given and returned are coins.
/// With a maximum of a million or more it counts in thousands, or larger units, and shows their suffix.
class SpriteNumberFlipper : public Container {
 public:
  /// The lowest `cDigitDisallow` digits have no arrows. Throws when the default has more than `digit` digits.
  /// The arrows are named "up" and "down" followed by their digit's position, the lowest being 0.
  SpriteNumberFlipper(int digit, double valueMax, const AssetManager& assetman, const LayoutUI& layoutUI,
                      double valueMin = 0, std::optional<double> valueDefault = {}, int cDigitDisallow = 0,
                      bool fMinimizeBet = true);

  /// How many decimal digits the whole part of `value` has.
  [[nodiscard]] static int countDigits(double value);

  [[nodiscard]] double getValue() const { return valueShown() * _unit; }
  /// Raised to the minimum, but not lowered to the maximum.
  void setValue(double value) { show(std::floor(value / _unit)); }
  /// The value shown stays.
  void setMaxValue(double value) { _valueMax = std::floor(value / _unit); }
  /// Whether `value` needs a flipper with another number of digits.
  [[nodiscard]] bool fDifferentDigits(double value) const { return countDigits(value) != _digit; }

  /// An arrow was pressed, whether or not the value moved.
  Signal<> change;

 private:
  struct Box {
    Ref<TextField> text;
    Rect area;
    double digit = 0;
  };

  void addBoxes(int cBox, int cLocked, const AssetManager& assetman, const LayoutUI& layoutUI);
  void addArrow(const Texture& texture, int position, int direction, bool fLocked);
  void show(double value);
  [[nodiscard]] double valueShown() const;

  int _digit;
  double _unit = 1;
  double _valueMin;
  double _valueMax;
  /// The lowest digit first.
  std::vector<Box> _rgbox;
};

}  // namespace purr::game
