/*
 * Adds titled text fields to a native dialog, stacked downwards.
 */
#include "game/view/dlgFlash/DlgFlashInput.h"

namespace purr::game {

namespace {

constexpr double kGapAboveTitle = 30;
constexpr double kGapAboveField = 10;
constexpr double kFieldHeight = DlgFlash::kFontSize + 6;

}  // namespace

TextInput& DlgFlashInput::addInput(const std::string& title, bool fPass) {
  const auto label = buildLabel(title);
  // height() still ends at the previous row here. The redrawBack() below takes in the new field,
  // so that a further call starts beneath it.
  label->setPosition(dxPad, height() + kGapAboveTitle);
  addChild(label);

  auto& input = add<TextInput>(widthLayout() - 2 * dxPad, kFieldHeight, textFormat(kFontSize));
  input.setPosition(dxPad, label->bounds().bottom() + kGapAboveField);
  input.setBackground(kWhite);
  input.setMasked(fPass);
  redrawBack();
  return input;
}

}  // namespace purr::game
