/*
 * Lays out a question's text, its two answers and an X, and lets the answers' texts decide how the
 * buttons are arranged.
 */
#include "game/view/dlgFlash/DlgFlashYesNo.h"

namespace purr::game {

namespace {

constexpr double kMessageFontSize = 36;

}  // namespace

DlgFlashYesNo::DlgFlashYesNo(const std::string& message, const Lifetime& owner, Callback callbackYes,
                             const Callback& callbackNo, const Answers& answers) {
  addText(message, kMessageFontSize);
  // Measured before a button is added, so that both can share one row.
  const double y = height();
  // One changed text is enough to stack both buttons.
  if (answers.yes == Answers().yes && answers.no == Answers().no) {
    addButton(buildButton(answers.yes), {widthLayout() * 3 / 4, y}, owner, std::move(callbackYes));
    addButton(buildButton(answers.no, /*fPositive=*/false), {widthLayout() / 4, y}, owner, callbackNo);
  } else {
    const double width = widthLayout() - 2 * dxPad;
    addButton(buildButton(answers.yes, true, width), {widthLayout() / 2, y}, owner, std::move(callbackYes));
    // The height is read again, now with the first button added, so this one lands below it.
    addButton(buildButton(answers.no, /*fPositive=*/false, width), {widthLayout() / 2, height() + dxPad},
              owner, callbackNo);
  }
  addButtonClose(owner, callbackNo);
  redrawBack();
}

}  // namespace purr::game
