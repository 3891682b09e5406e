/*
 * Builds native dialogs from plain shapes and text, using a font and widths kept in the app state.
 * setupAttributes() has to run before any dialog is built, as the width is 0 until then. Each row
 * is placed by the current height(), and redrawBack() then extends the panel, so the next row
 * lands below it. addToStage() comes last: it scales and centres the finished layout, and wires
 * the keyboard to the buttons added so far.
 */
#include "game/view/dlgFlash/DlgFlash.h"

#include "game/helpers/DisplayH.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/NativeLayer.h"
#include "platform/core/Context.h"
#include "platform/display/Stage.h"
#include "platform/native/Keyboard.h"

namespace purr::game {

namespace {

constexpr Color kPanelColor = 0xD2B48C;
constexpr double kPanelOutline = 4;
constexpr double kCornerSize = 10;

constexpr double kButtonOutline = 2;
constexpr double kButtonLabelY = 8;
constexpr double kCloseWidth = 70;

struct ButtonColors {
  Color up;
  Color over;
  Color down;
  Color label;
};

constexpr ButtonColors kPositive{0x32CD32, 0x98FB98, 0x228B22, kBlack};
constexpr ButtonColors kNegative{0xB20000, 0xE50000, 0x4C0000, kWhite};

// `width` is in the dialog's own units and `widthTarget` in those of the native stage;
// addToStage() scales from one to the other.
struct Attributes {
  std::string font;
  double width = 0;
  double widthTarget = 0;
};

// Makes the face for one button state. The shape is added first to lie behind the label, and is
// taller than it by one pad.
Ref<Container> buildFace(const std::string& title, Color color, Color colorLabel, double width) {
  const auto label = DlgFlash::buildLabel(title, Align::Center);
  label->setBoxSize(width, label->height());
  label->setY(kButtonLabelY);
  TextFormat format = label->format();
  format.color = colorLabel;
  label->setFormat(format);
  auto face = make<Container>();
  face->add<Shape>(
      RoundRect{{0, 0, width, label->height() + DlgFlash::dxPad}, kCornerSize, color, kButtonOutline});
  face->addChild(label);
  return face;
}

}  // namespace

// Labels already built keep the old font, but `widthTarget` is read only in addToStage().
void DlgFlash::setupAttributes(const Kfont& kfont, double width, double widthTarget) {
  appState<Attributes>() = {kfont.st, width, widthTarget};
}

TextFormat DlgFlash::textFormat(double fontsize) {
  return {.font = appState<Attributes>().font, .size = fontsize};
}

double DlgFlash::widthLayout() {
  return appState<Attributes>().width;
}

Ref<TextField> DlgFlash::buildLabel(const std::string& st, Align align, double fontsize, bool fWordWrap) {
  TextFormat format = textFormat(fontsize);
  format.align = align;
  format.verticalAlign = VerticalAlign::Center;
  // Two pads are left free on each side: a layout width of 600 gives a label of 520.
  auto label = make<TextField>(widthLayout() - 4 * dxPad, kFontSize, st, format);
  // Lets touches through to whatever the label lies on, such as a button's face.
  label->setTouchable(false);
  label->setWordWrap(fWordWrap);
  if (fWordWrap) label->setAutoSize(AutoSize::Vertical);
  return label;
}

Ref<SimpleButton> DlgFlash::buildButton(const std::string& title, bool fPositive, double width) {
  const ButtonColors& colors = fPositive ? kPositive : kNegative;
  const auto face = [&](Color color) { return buildFace(title, color, colors.label, width); };
  auto button = make<SimpleButton>(face(colors.up), face(colors.over), face(colors.down));
  button->setName(title);
  return button;
}

void DlgFlash::addText(const std::string& st, double fontsize) {
  const auto label = buildLabel(st, Align::Left, fontsize, /*fWordWrap=*/true);
  // The first text starts one pad down, at 20; a later one starts at the panel's current lower
  // edge.
  label->setPosition(dxPad, std::max(dxPad, height()));
  addChild(label);
  redrawBack();
}

void DlgFlash::addTitle(const std::string& st, double fontsize, bool fWordWrap) {
  if (fWordWrap) {
    auto& label = addChild(buildLabel(st, Align::Left, fontsize, /*fWordWrap=*/true));
    // Leaves room for the X: at a layout width of 600 the title gets 600 - 40 - 70 = 490. At font
    // size 36 it starts at (48 - 36) / 2 + 10 = 16.
    label.setBoxSize(widthLayout() - 2 * dxPad - kCloseWidth, label.height());
    // One line stands centred in a box of the dialog's font size, but wrapped lines fill theirs: they start
    // as low as one line of their size would, and half a pad more, clear of the panel's edge.
    label.setPosition(dxPad, std::max(0.0, (kFontSize - fontsize) / 2) + dxPad / 2);
    redrawBack();
    return;
  }
  auto& window = add<Container>();
  const Rect box = window.addChild(buildLabel(st, Align::Left, fontsize)).bounds();
  window.setClipRect(box.grown(0, dxPad));  // cuts the line's end, but not its descenders
  window.setX(dxPad);
  redrawBack();
}

void DlgFlash::addButton(const Ref<SimpleButton>& button, Point top, const Lifetime& owner,
                         Callback onClick) {
  // `top.x` is the middle of the button, so half its width is taken off.
  button->setPosition(top.x - button->localBounds().center().x, top.y);
  // Connected for a single press, so the callback cannot run twice.
  button->triggered.once(*this, [this, onClick = guarded(owner, std::move(onClick))] {
    dispose();
    onClick();
  });
  addChild(button);
}

void DlgFlash::addButtonOkay(const Lifetime& owner, Callback onClick) {
  const auto button = buildButton("Okay");
  _buttonOkay = *button;
  addButton(button, {widthLayout() / 2, height() + dxPad}, owner, std::move(onClick));
  redrawBack();
}

void DlgFlash::addButtonClose(const Lifetime& owner, Callback onClick) {
  const auto button = buildButton("X", /*fPositive=*/false, kCloseWidth);
  _buttonClose = *button;
  // Sits in the top right corner, outside the flow of rows, and so leaves the panel as it is.
  addButton(button, {widthLayout() - kCloseWidth / 2, 0}, owner, std::move(onClick));
}

void DlgFlash::redrawBack() {
  // Cleared before the bounds are measured, or the old panel would count as content and each call
  // would add a pad: 100 would become 120, then 140.
  _back.clear();
  _back.draw(
      {{0, 0, widthLayout(), localBounds().bottom() + dxPad}, kCornerSize, kPanelColor, kPanelOutline});
}

void DlgFlash::addToStage() {
  const Rect stage{0, 0, nativeStage().stageWidth(), nativeStage().stageHeight()};
  // Scaled first, because centring depends on the final size.
  DisplayH::scaleToSize(*this, appState<Attributes>().widthTarget, stage.height, /*fScaleUp=*/true);
  DisplayH::centerIn(*this, stage);
  NativeLayer::showModal(*this);
  // A button that was never added is passed as null.
  appState<Keyboard>().setDialogKeys(*this, _buttonOkay.get(), _buttonClose.get());
}

}  // namespace purr::game
