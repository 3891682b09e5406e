#include "game/view/SpriteMain.h"

#include "game/data/Usr.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Dispatcher.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/GuestLogIn.h"
#include "game/helpers/NativeLayer.h"
#include "game/helpers/SharedUI.h"
#include "game/messaging/SreqAuthenticate.h"
#include "game/messaging/SreqRegisterUser.h"
#include "game/view/SpriteProgBar.h"
#include "game/view/dlgFlash/DlgFlashLogin.h"
#include "game/view/dlgFlash/DlgFlashRegister.h"
#include "platform/assets/Fetch.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/native/Svg.h"

namespace purr::game {
namespace {

constexpr std::string_view kSvgBackground =
#include "StartBackground.inc"
    ;

constexpr double kLogoShareOfStage = 0.8;
constexpr double kLogoLift = 100;
constexpr Point kOffsetProgFill{0, -5};
constexpr double kScaleProgBar = 2;
constexpr double kScaleButton = 1.3;
constexpr double kRatioXLogin = 0.25;
constexpr double kRatioXRegister = 0.75;
constexpr double kMarginBottom = 120;

/// Drawn once, for all the start screens of a run.
struct Background {
  Texture texture;
};

void placeNearBottom(DisplayObject& dob, double ratioX) {
  dob.setPosition(DisplayH::getWidth() * ratioX - dob.width() / 2,
                  DisplayH::getHeight() - px(kMarginBottom) - dob.height());
}

/// An account that has been loaded must be entered, even if this screen has gone in the meantime.
template <class Request>
void logInBy(const Request& request, OnFailure onFailure = {}) {
  request.send(
      appOwner(), [](const SretvalJSON&) { Dispatcher::dispatchLogIn(); }, std::move(onFailure));
}

}  // namespace

void SpriteMain::onCreate() {
  gpuStage().addChild(*this);
  addBackground();
  _kcard.loadSwfLogo(*this, showLogo);
}

void SpriteMain::addBackground() {
  Texture& texture = appState<Background>().texture;
  auto& image = add<Image>(texture);
  if (texture) return;
  decodeOnWorker(
      "the start background", image,
      [width = toInt(DisplayH::getWidth()), height = toInt(DisplayH::getHeight())] {
        return rasterizeSvg(kSvgBackground, width, height);
      },
      [&texture, &image](const Bitmap& bitmap) {
        texture = Texture::fromBitmap(bitmap);
        image.setTexture(texture);
      },
      [](const AssetError& error) { trace("{}", error.text()); });
}

void SpriteMain::showLogo(DisplayObject& logo) {
  const Rect stage{0, 0, DisplayH::getWidth(), DisplayH::getHeight()};
  DisplayH::scaleToSize(logo, stage.width * kLogoShareOfStage, stage.height * kLogoShareOfStage,
                        /*fScaleUp=*/true);
  DisplayH::centerIn(logo, stage);
  logo.moveBy(0, -px(kLogoLift));
  logo.setName("logo");
  logo.setTouchable(false);
  NativeLayer::showBackdrop(logo);
}

void SpriteMain::createProgBar() {
  if (_progBar) _progBar->dispose();
  auto& progBar = add<SpriteProgBar>(SharedUI::getTexture("progBg"), SharedUI::getTexture("progFill"),
                                     px(kOffsetProgFill));
  progBar.addLabel();
  progBar.setScale(kScaleProgBar);
  placeNearBottom(progBar, 0.5);
  _progBar = progBar;
}

void SpriteMain::update(int percent) {
  if (_progBar) _progBar->updatePercent(percent);
}

void SpriteMain::showButtons() {
  const Usr& usr = Usr::inst();
  if (usr.fCreated() && usr.fGuest && usr.getPasswordGuest() && GuestLogIn::inst().take()) {
    logInGuest();
  } else {
    offerButtons();
  }
}

void SpriteMain::logInGuest() {
  const Usr& usr = Usr::inst();
  logInBy(SreqAuthenticate(usr.username.value_or(""), usr.getPasswordGuest().value_or("")),
          guard([this](Failure failure) {
            if (failure == Failure::Refused) {
              Usr::inst().clear();
            } else {
              Usr::inst().clearKeepingGuest();
            }
            offerButtons();
          }));
}

void SpriteMain::offerButtons() {
  if (_progBar) _progBar->dispose();
  if (_buttons) return;
  _buttons = add<Container>();
  addButton("buttonLogin", kRatioXLogin, [this] { onLogin(); });
  addButton("buttonRegister", kRatioXRegister, [this] { onRegister(); });
}

void SpriteMain::removeButtons() {
  if (_buttons) _buttons->dispose();
}

void SpriteMain::addButton(const std::string& nameTexture, double ratioX, Callback onTriggered) {
  auto& button = _buttons->add<Button>(SharedUI::getTexture(nameTexture));
  button.setName(nameTexture);
  button.setScale(kScaleButton);
  placeNearBottom(button, ratioX);
  button.triggered.connect(*this, std::move(onTriggered));
}

void SpriteMain::onLogin() {
  const auto submit = [](const DlgFlashUserInput& form) {
    logInBy(SreqAuthenticate(form.getStUser(), form.getStPass()));
  };
  _buttons->own<DlgFlashLogin>(_kcard, *this, submit, Usr::inst().username);
}

void SpriteMain::onRegister() {
  const auto submit = [](const DlgFlashRegister& form) {
    logInBy(
        SreqRegisterUser(form.getStUser(), form.getStEmail(), form.getStPass(), {}, /*fFromGuest=*/false));
  };
  _buttons->own<DlgFlashRegister>(_kcard, *this, submit);
}

}  // namespace purr::game
