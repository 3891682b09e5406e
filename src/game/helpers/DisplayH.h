#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "game/helpers/Kfont.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"

namespace purr::game {

/// The number format, and the texts, buttons and geometry that every screen uses.
/// Font sizes and text boxes lose their fractions. Without a colour, a text has its font's.
class DisplayH {
 public:
  /// "1,234"; from a million up "1,234k", unless `fFull`. "0" for what is no finite number.
  [[nodiscard]] static std::string formatInteger(double value, std::string_view separator = ",",
                                                 bool fFull = false);
  /// `text` with the number that begins each of its words formatted.
  [[nodiscard]] static std::string formatIntegersInString(std::string_view text);
  /// The power of ten that the formatted value's suffix stands for; 0 without one.
  [[nodiscard]] static int getDigitBigNum(double value);
  /// The last character of the formatted value.
  [[nodiscard]] static char getCharEnd(double value) { return formatInteger(value).back(); }

  /// The least font size on the stage that a player must read: its capitals and digits stand 11 pixels high.
  /// The smallest art takes some labels below it.
  static constexpr double kLeastFontSize = 16;
  /// `fontsize`, raised to the least size that a player can read.
  [[nodiscard]] static double readable(double fontsize) { return std::max(fontsize, kLeastFontSize); }

  /// Wrapped at `width`, and as tall as its text.
  [[nodiscard]] static Ref<TextField> makeTextFieldWrap(const std::string& text, double fontsize,
                                                        double width,
                                                        const Kfont& kfont = Kfont::PrimaryGame(),
                                                        std::optional<Color> color = {},
                                                        Align align = Align::Left);
  /// Unwrapped, and as large as its text.
  [[nodiscard]] static Ref<TextField> makeTextFieldSmall(const std::string& text, double fontsize,
                                                         const Kfont& kfont = Kfont::PrimaryGame(),
                                                         std::optional<Color> color = {});
  /// A fixed box whose text shrinks to fit, at the left and centred on its height.
  [[nodiscard]] static Ref<TextField> makeTextFieldScale(const std::string& text, double fontsize,
                                                         double width, double height,
                                                         const Kfont& kfont = Kfont::PrimaryGame(),
                                                         std::optional<Color> color = {});

  /// A button of the current card kind, labelled in capitals.
  [[nodiscard]] static Ref<Button> makeButtonPrimary(const std::string& label, double scale = 1,
                                                     std::optional<double> fontsize = {});
  [[nodiscard]] static Ref<Button> makeButtonNegative(const std::string& label, double scale = 1,
                                                      std::optional<double> fontsize = {});
  /// A check box that tells `onChange` each new state.
  [[nodiscard]] static Ref<CheckBox> makeCheckbox(double scale, Lifetime owner,
                                                  std::function<void(bool)> onChange,
                                                  const std::string& label, double fontsize, double width,
                                                  bool fSelected = false);

  /// The GPU stage's size.
  [[nodiscard]] static double getWidth();
  [[nodiscard]] static double getHeight();

  /// Replaces its scale by the factor that would fit its present size into the box.
  static void scaleToSize(DisplayObject& dob, double widthMax,
                          double heightMax = std::numeric_limits<int>::max(), bool fScaleUp = false);
  /// Moves it so that its bounds lie in the middle of `area`.
  static void centerIn(DisplayObject& dob, const Rect& area);
  /// Pops it up from nothing about its middle, which becomes its pivot.
  static void bounceUp(DisplayObject& dob);
};

}  // namespace purr::game
