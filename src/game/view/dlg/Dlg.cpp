/*
 * Stacks rows on a stretchable panel and shows the result as a pop-up. `setUILoader` has to store
 * the shared art before the first dialog is constructed. Each row goes below what is already there
 * and the panel grows with it; `showModal` then adds the border, scales, centres and hooks up the
 * keys, so it belongs after the rows. `close` tells the listeners and disposes the dialog.
 */
#include "game/view/dlg/Dlg.h"

#include <stdexcept>

#include "game/data/ui/LayoutUI.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/NativeLayer.h"
#include "game/helpers/PopupH.h"
#include "game/helpers/ScreenScope.h"
#include "game/view/SpriteCoinLabel.h"
#include "platform/core/Context.h"
#include "platform/native/Keyboard.h"
#include "platform/ui/PopUpManager.h"

namespace purr::game {

namespace {

constexpr double kShareOfStage = 0.9;
constexpr double kMarginShareOfWidth = 0.1;
constexpr double kGapBeforeRow = 30;
constexpr double kMarginAfterRow = 20;
constexpr double kTitleFontSize = 72;
constexpr double kTextFontSize = 64;
constexpr double kCoinLabelHeight = 64;
constexpr Seconds kFadeInTime = 0.3s;

constexpr double kCloseScale = 1.3;
/// The share of the close button that lies inside the corner, in both directions.
constexpr double kCloseInside = 0.75;

struct DialogArt {
  Texture panel;
  Texture buttonClose;
  Rect grid;
  Rect content;
};

}  // namespace

void Dlg::setUILoader(const AssetManager& assetman, const LayoutUI& layoutUI) {
  appState<DialogArt>() = {assetman.getTexture(layoutUI.nameTextureDlg),
                           assetman.getTexture(layoutUI.nameTextureButtonClose), layoutUI.rectDlgScale9,
                           layoutUI.rectDlgEmpty};
}

bool Dlg::fReady() {
  return static_cast<bool>(appState<DialogArt>().panel);
}

// A given width is the width of the content, without the panel's border. Otherwise it is a share
// of the stage, with a wide stage counted as no wider than `kWidestShape` times its height.
Dlg::Dlg(bool fClose, const std::optional<std::string>& title, bool fDisposeOnRemove,
         std::optional<double> width)
    : _widthContent(width.value_or(std::min(DisplayH::getWidth(), DisplayH::getHeight() * kWidestShape) *
                                   kShareOfStage)),
      _fDisposeOnRemove(fDisposeOnRemove) {
  if (!fReady()) throw std::logic_error("Must setTextureBg before calling new dialog");
  const DialogArt& art = appState<DialogArt>();
  _dyBorder = art.panel.height() - art.content.height;

  _imagePanel = add<Image>(art.panel);
  _imagePanel->setScale9Grid(art.grid);
  _imagePanel->setSize(_widthContent + art.panel.width() - art.content.width, px(kMarginAfterRow));
  _imagePanel->setPosition(-art.content.x / 2, -art.content.y);

  // Taking the dialog off the stage by any route then ends it, not only `close`.
  if (fDisposeOnRemove) removedFromStage.connect(*this, [this] { dispose(); });
  if (title) addTitle(*title);
  if (fClose) makeButtonClose();
}

void Dlg::onCreate() {
  // Decides who keeps the dialog alive: the app if it outlives the screen, else the current
  // screen. With `fDisposeOnRemove` off neither takes it, so the caller has to hold it.
  if (fOutlivesScreen()) {
    appOwner().adopt(refTo(*this));
  } else if (_fDisposeOnRemove) {
    ScreenScope::adopt(*this);
  }
  build();
}

// Only makes and places the button. It is left out of the children until `showModal`, so that it
// does not count in the heights from which rows are placed.
void Dlg::makeButtonClose() {
  _buttonClose = make<Button>(appState<DialogArt>().buttonClose);
  _buttonClose->setName("buttonClose");
  _buttonClose->setScale(kCloseScale);
  // A quarter of the button sticks out: with a content width of 800 and a button of 100 by 100
  // this is (725, -25).
  const Point inCorner{_widthContent - kCloseInside * _buttonClose->width(),
                       (kCloseInside - 1) * _buttonClose->height()};
  _buttonClose->setPosition(inCorner + _imagePanel->position() / 2);
  _buttonClose->triggered.connect(*this, [this] { close(); });
}

double Dlg::dx() const {
  return _widthContent * kMarginShareOfWidth;
}

void Dlg::add(const Ref<DisplayObject>& row, std::optional<double> gap) {
  // The height is read before the row is added, so the row does not push itself down.
  row->setY(localBounds().height + gap.value_or(px(kGapBeforeRow)));
  addChild(row);
  updateHeight();
}

void Dlg::updateHeight(std::optional<double> margin) {
  // The panel is itself part of these bounds, so every call with a positive margin makes it
  // taller, even when no row was added.
  const double needed = localBounds().height + margin.value_or(px(kMarginAfterRow));
  if (_imagePanel && needed > _imagePanel->height()) _imagePanel->setHeight(needed);
}

void Dlg::addTitle(const std::string& text, std::optional<double> fontsize) {
  const auto title = DisplayH::makeTextFieldSmall(text, fontsize.value_or(px(kTitleFontSize)));
  title->setX((_widthContent - title->width()) / 2);
  add(title);
}

TextField& Dlg::addText(const std::string& text, bool fCenter, std::optional<double> fontsize,
                        std::optional<double> width) {
  const auto field = buildText(text, fCenter, fontsize, width);
  add(field);
  return *field;
}

Ref<TextField> Dlg::buildText(const std::string& text, bool fCenter, std::optional<double> fontsize,
                              std::optional<double> width) const {
  // The margin is taken off on both sides: a content width of 1000 leaves 800 for the text,
  // starting at 100.
  auto field = DisplayH::makeTextFieldWrap(text, fontsize.value_or(px(kTextFontSize)),
                                           width.value_or(_widthContent - 2 * dx()), Kfont::PrimaryGame(), {},
                                           fCenter ? Align::Center : Align::Left);
  field->setX(dx());
  return field;
}

Button& Dlg::addButton(const std::string& label, Callback callback, std::optional<double> gap) {
  const auto button = DisplayH::makeButtonPrimary(label);
  button->setX((_widthContent - button->width()) / 2);
  if (callback) button->triggered.connect(*this, std::move(callback));
  add(button, gap);
  return *button;
}

// The callback is connected ahead of the closing. `showModal` reads `_buttonOkay` for the Enter
// key, so add the button before that call.
void Dlg::addButtonOkay(Callback callback) {
  Button& button = addButton("Okay", std::move(callback));
  button.triggered.connect(*this, [this] { close(); });
  _buttonOkay = button;
}

SpriteCoinLabel& Dlg::addCoinLabel(double coin, std::optional<double> height, std::optional<double> gap) {
  const auto label = make<SpriteCoinLabel>(coin, height.value_or(px(kCoinLabelHeight)));
  label->setX(dx());
  add(label, gap);
  return *label;
}

void Dlg::addCustomBackground(const Ref<Image>& image) {
  // From here on there is no panel to stretch, and the height steps in `updateHeight` and
  // `showModal` are skipped. The image has to be large enough for the rows.
  if (_imagePanel) _imagePanel->dispose();
  addChildAt(image, 0);
  if (_buttonClose) _buttonClose->setX(image->width() - kCloseInside * _buttonClose->width());
}

void Dlg::showModal(bool fModal, bool fAnimate) {
  if (_imagePanel && _dyBorder > 0) _imagePanel->setHeight(localBounds().height + _dyBorder);
  const double heightMax = DisplayH::getHeight() * kShareOfStage;
  // Shrinks the dialog as a whole: on a stage 1000 high, one of 1200 is scaled by 900 / 1200 =
  // 0.75.
  if (height() > heightMax) setScale(heightMax / localBounds().height);
  if (fAnimate) {
    setAlpha(0);
    animate(kFadeInTime).alpha(1);
  }

  PopUpManager::addPopUp(*this, fModal);
  // The pop-up manager centres the dialog's origin box, but the panel reaches left of and above the origin.
  const Point offCentre = Point{DisplayH::getWidth(), DisplayH::getHeight()} / 2 - bounds().center();
  // Moves by whole numbers, so centring adds no fraction to the position.
  moveBy(std::round(offCentre.x), std::round(offCentre.y));
  // Added after the measuring, as its overhanging corner would shift the centre, and last so that
  // it lies above the rows.
  if (_buttonClose) addChild(_buttonClose);
  NativeLayer::hideFor(*this);
  // Without a close button, Escape does nothing while it is on top; without Okay, nor does Enter.
  appState<Keyboard>().setDialogKeys(*this, _buttonOkay.get(), _buttonClose.get());
  // Also when a logout ends it without `close`.
  removedFromStage.once(appOwner(), [] { PopupH::setPopupAlpha(PopupH::kAlphaDefault); });
}

void Dlg::autoClose(Seconds delay) {
  // A new delay replaces the old one: 5 s followed by 2 s closes after 2 s.
  _autoClose.cancel();
  _autoClose = after(delay, [this] { close(); });
}

void Dlg::close() {
  _autoClose.cancel();
  PopupH::setPopupAlpha(PopupH::kAlphaDefault);
  // Listeners run before the disposal, so they can still read the dialog.
  closed.emit();
  getThis().dispose();
}

}  // namespace purr::game
