#include "game/view/dlgFlash/DlgFlashYesNo.h"

namespace purr::game {

namespace {

constexpr double kMessageFontSize = 36;

}  // namespace

DlgFlashYesNo::DlgFlashYesNo(const std::string& message, const Lifetime& owner, Callback callbackYes,
                             const Callback& callbackNo) {
  addText(message, kMessageFontSize);
  const double y = height();
  addButton(buildButton("Yes"), {widthLayout() * 3 / 4, y}, owner, std::move(callbackYes));
  addButton(buildButton("No", /*fPositive=*/false), {widthLayout() / 4, y}, owner, callbackNo);
  addButtonClose(owner, callbackNo);
  redrawBack();
}

}  // namespace purr::game
