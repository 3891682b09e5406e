/*
 * Turns numbers into short display text and builds the text fields, buttons and check boxes that
 * screens show. A value becomes plain digits, gains separators and is then cut down to a suffix in
 * `formatInteger`; the word-by-word formatter and the suffix lookup both go through it, so a
 * change to its output reaches them too. The text fields share one format helper, and both button
 * kinds share one builder, which reads the current layout at the moment of the call.
 */
#include "game/helpers/DisplayH.h"

#include <array>
#include <charconv>

#include "game/data/GameCurrent.h"
#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/SharedUI.h"
#include "game/helpers/StarlingH.h"
#include "platform/core/Unicode.h"

namespace purr::game {

namespace {

constexpr int kDigitsPerGroup = 3;
// Counted with separators: "999,999" has 7 characters and stays whole, while "1,000,000" has 9 and
// is cut.
constexpr std::size_t kLongestNumber = 8;
// One separator and the three digits behind it, so a cut divides by a thousand only if the
// separator is a single character.
constexpr std::size_t kCutLength = 4;
/// For one cut, two cuts, and so on.
constexpr std::string_view kSuffixes = "kMBTqQ";

constexpr double kButtonFontSize = 72;
constexpr double kCheckMarkShare = 0.8;
constexpr double kCheckLabelGap = 20;
constexpr Seconds kBounceTime = 0.3s;

/// Pads the shortest form with zeros: the exact digits of 1e24 begin with 999.
std::string digitsOf(double whole) {
  std::array<char, 32> buffer{};
  // The last element is kept out of the range, so it stays zero and ends the string read from the
  // buffer.
  std::to_chars(buffer.data(), &buffer.back(), whole, std::chars_format::scientific);
  const std::string scientific = buffer.data();
  const std::size_t exponentAt = scientific.find('e');
  std::string digits = scientific.substr(0, exponentAt);
  std::erase(digits, '.');
  // 1234 arrives as "1.234e+03" and needs 3 + 1 digits; 1e24 arrives as "1e+24", a lone 1 that
  // grows to 25 digits. A whole number has no digits beyond that length, so nothing is lost.
  digits.resize(std::stoul(scientific.substr(exponentAt + 1)) + 1, '0');
  return digits;
}

// Gives the word back unchanged unless a digit comes first, after an optional sign and point.
// Otherwise the number is replaced and its tail kept: "1234567!" becomes "1,234k!".
std::string formatLeadingNumber(std::string_view word) {
  const bool fSigned = word.starts_with('-') || word.starts_with('+');
  const std::string_view number = word.substr(fSigned ? 1 : 0);
  // The parser alone would take the "inf" of "info" for a number.
  if (number.find_first_of("0123456789") != (number.starts_with('.') ? 1 : 0)) return std::string(word);

  double magnitude = 0;
  const char* end = std::from_chars(number.data(), number.data() + number.size(), magnitude).ptr;
  // The parser takes the point of "1234." as part of the number; stepping back leaves it in the
  // tail, which gives "1,234.".
  if (end[-1] == '.') --end;  // a full stop
  return DisplayH::formatInteger(word.starts_with('-') ? -magnitude : magnitude)
      .append(number.substr(end - number.data()));
}

TextFormat formatOf(const Kfont& kfont, double fontsize, std::optional<Color> color) {
  return {.font = kfont.st, .size = std::trunc(fontsize), .color = color.value_or(kfont.color)};
}

Ref<Button> makeButton(std::string LayoutUI::*nameTexture, const std::string& label, double scale,
                       std::optional<double> fontsize) {
  // Falls back to a default layout when none is current, so the fields below can be read either
  // way.
  const LayoutUI layout = GameCurrent::layoutUICurrent() ? *GameCurrent::layoutUICurrent() : LayoutUI();
  auto button = make<Button>(GameCurrent::getTexture(layout.*nameTexture), toUpperCase(label));
  // A font size of 40 at scale 0.3 would show as 12, so the scale below rises to 16 / 40 = 0.4.
  const double size = fontsize.value_or(px(kButtonFontSize));
  button->setTextFormat({.font = layout.fontNameMain, .size = size, .color = layout.colorFontMain});
  // A small button grows rather than take its label below the least size.
  button->setScale(std::max(scale, DisplayH::kLeastFontSize / size));
  return button;
}

}  // namespace

std::string DisplayH::formatInteger(double value, std::string_view separator, bool fFull) {
  // The second test also keeps -0.5 from ending as "-0".
  if (!std::isfinite(value) || std::abs(value) < 1) return "0";
  std::string text = digitsOf(std::trunc(std::abs(value)));
  // Works from the right, so that an insertion leaves the positions still to come unchanged:
  // "1234567" gets one at 4, then one at 1. The index is signed because it may step below 0.
  for (auto at = std::ssize(text) - kDigitsPerGroup; at > 0; at -= kDigitsPerGroup)
    text.insert(at, separator);

  std::size_t cCut = 0;
  // Digits are dropped, not rounded: 1,999,999 takes one cut to "1,999", and 1,234,567,890 takes
  // two to "1,234".
  for (; !fFull && text.size() > kLongestNumber; ++cCut) text.resize(text.size() - kCutLength);
  // Six suffixes reach to just below 1e24, which needs a seventh cut.
  if (cCut > kSuffixes.size()) {
    text += "Error";
  } else if (cCut > 0) {
    text += kSuffixes[cCut - 1];
  }
  return value < 0 ? "-" + text : text;
}

std::string DisplayH::formatIntegersInString(std::string_view text) {
  std::string formatted;
  // Only blanks part the words, and each is put back, so a run of blanks survives as empty words.
  // A number right after a line break is left as it is.
  for (std::size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ')) {
    formatted += formatLeadingNumber(text.substr(0, blank)) + ' ';
    text.remove_prefix(blank + 1);
  }
  return formatted + formatLeadingNumber(text);
}

int DisplayH::getDigitBigNum(double value) {
  // 1234567 ends in 'k', at index 0, which gives 3; an 'M' gives 6. A plain digit and the last
  // letter of "Error" are not in the list and give 0.
  const std::size_t index = kSuffixes.find(getCharEnd(value));
  return index == std::string_view::npos ? 0 : kDigitsPerGroup * static_cast<int>(index + 1);
}

Ref<TextField> DisplayH::makeTextFieldWrap(const std::string& text, double fontsize, double width,
                                           const Kfont& kfont, std::optional<Color> color, Align align) {
  TextFormat format = formatOf(kfont, fontsize, color);
  format.align = align;
  // The height of 0 is only a start; the auto-size below sets it from the wrapped text.
  auto field = make<TextField>(width, 0, text, format);
  field->setAutoSize(AutoSize::Vertical);
  return field;
}

Ref<TextField> DisplayH::makeTextFieldSmall(const std::string& text, double fontsize, const Kfont& kfont,
                                            std::optional<Color> color) {
  auto field = make<TextField>(0, 0, text, formatOf(kfont, fontsize, color));
  field->setAutoSize(AutoSize::Both);
  return field;
}

Ref<TextField> DisplayH::makeTextFieldScale(const std::string& text, double fontsize, double width,
                                            double height, const Kfont& kfont, std::optional<Color> color) {
  TextFormat format = formatOf(kfont, fontsize, color);
  format.verticalAlign = VerticalAlign::Center;
  auto field = make<TextField>(std::trunc(width), std::trunc(height), text, format);
  field->setAutoScale(true);
  return field;
}

Ref<Button> DisplayH::makeButtonPrimary(const std::string& label, double scale,
                                        std::optional<double> fontsize) {
  return makeButton(&LayoutUI::nameTextureButtonPositive, label, scale, fontsize);
}

Ref<Button> DisplayH::makeButtonNegative(const std::string& label, double scale,
                                         std::optional<double> fontsize) {
  return makeButton(&LayoutUI::nameTextureButtonNegative, label, scale, fontsize);
}

Ref<CheckBox> DisplayH::makeCheckbox(double scale, Lifetime owner, std::function<void(bool)> onChange,
                                     const std::string& label, double fontsize, double width,
                                     bool fSelected) {
  const auto skinSelected = make<Container>();
  // The mark is sized and centred against this box: a width of 50 gives a mark of 40 with 5 free
  // on either side.
  const Rect box = skinSelected->add<Image>(SharedUI::getTexture("Bg_Building_Small")).bounds();
  auto& mark = skinSelected->add<Image>(SharedUI::getTexture("Menu_Resources_Check"));
  mark.setSize(box.width * kCheckMarkShare, box.height * kCheckMarkShare);
  centerIn(mark, box);

  auto checkbox =
      make<CheckBox>(make<Image>(SharedUI::getTexture("Bg_Building_Small_Gray")), skinSelected, fSelected);
  checkbox->setLabel(makeTextFieldWrap(label, fontsize, width), px(kCheckLabelGap));
  checkbox->setScale(scale);
  checkbox->changed.connect(std::move(owner), std::move(onChange));
  return checkbox;
}

double DisplayH::getWidth() {
  return StarlingH::getWidth();
}

double DisplayH::getHeight() {
  return StarlingH::getHeight();
}

void DisplayH::scaleToSize(DisplayObject& dob, double widthMax, double heightMax, bool fScaleUp) {
  // The tighter side decides: 200 by 100 into 100 by 80 gives the lesser of 0.5 and 0.8. An object
  // that already fits gets scale 1 unless `fScaleUp` is set.
  const double factor = std::fmin(widthMax / dob.width(), heightMax / dob.height());
  // Missing art has no size, and so no factor.
  dob.setScale(std::isfinite(factor) && (fScaleUp || factor < 1) ? factor : 1);
}

void DisplayH::centerIn(DisplayObject& dob, const Rect& area) {
  // Shifts by the distance between the two centres, so it does not matter where the pivot lies.
  // `area` must be in the same coordinates as the object's bounds.
  dob.setPosition(dob.position() + area.center() - dob.bounds().center());
}

void DisplayH::bounceUp(DisplayObject& dob) {
  // The size has to be read here, before the scale goes to 0.
  dob.setPivot(dob.width() / 2, dob.height() / 2);
  dob.setScale(0);
  // This easing runs a little past full size before it settles.
  dob.animate(kBounceTime, Transition::EaseOutBack).scale(1);
}

}  // namespace purr::game
