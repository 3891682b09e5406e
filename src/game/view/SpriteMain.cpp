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
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/native/Svg.h"
#include "platform/net/Fetch.h"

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
constexpr double kRatioXGuest = 0.5;
constexpr double kRatioXLoginOfThree = 1.0 / 6;
constexpr double kRatioXRegisterOfThree = 5.0 / 6;
/// Between the buttons of a row of three.
constexpr double kGapButtons = 30;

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

SreqAuthenticate authenticateGuest() {
  const Usr& usr = Usr::inst();
  return {usr.username.value_or(""), usr.getPasswordGuest().value_or("")};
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
  if (Usr::inst().fGuestCanLogIn() && GuestLogIn::inst().take()) {
    logInGuest();
  } else {
    offerButtons();
  }
}

OnFailure SpriteMain::onGuestFailure() {
  return guard([this](Failure failure) {
    // Refused, the guest is gone for good; else it waits for the fault to pass.
    if (failure == Failure::Refused) {
      Usr::inst().clear();
    } else {
      Usr::inst().clearKeepingGuest();
    }
    offerButtons();
  });
}

void SpriteMain::logInGuest() {
  authenticateGuest().sendForStoredGuest(
      appOwner(), [](const SretvalJSON&) { Dispatcher::dispatchLogIn(); }, onGuestFailure());
}

void SpriteMain::offerButtons() {
  if (_progBar) _progBar->dispose();
  if (_buttons) return;
  _buttons = add<Container>();
  // A guest whose silent login failed goes back to its own account once the fault has passed. Play shares
  // the row, each button in a third of it, as the logo may fill what lies above.
  const bool fPlay = Usr::inst().fGuestCanLogIn();
  const double widthMax = fPlay ? DisplayH::getWidth() / 3 - px(kGapButtons) : DisplayH::getWidth();
  addButton("buttonLogin", fPlay ? kRatioXLoginOfThree : kRatioXLogin, widthMax, [this] { onLogin(); });
  addButton("buttonRegister", fPlay ? kRatioXRegisterOfThree : kRatioXRegister, widthMax,
            [this] { onRegister(); });
  if (fPlay) {
    addButton("buttonPlay", kRatioXGuest, widthMax, [this] {
      removeButtons();
      createProgBar();
      logInGuest();
    });
  }
}

void SpriteMain::removeButtons() {
  if (_buttons) _buttons->dispose();
}

void SpriteMain::addButton(const std::string& nameTexture, double ratioX, double widthMax,
                           Callback onTriggered) {
  auto& button = _buttons->add<Button>(SharedUI::getTexture(nameTexture));
  button.setName(nameTexture);
  button.setScale(kScaleButton);
  if (button.width() > widthMax) button.setScale(kScaleButton * widthMax / button.width());
  placeNearBottom(button, ratioX);
  button.triggered.connect(*this, std::move(onTriggered));
}

void SpriteMain::onLogin() {
  const auto submit = [](const DlgFlashUserInput& form) {
    logInBy(SreqAuthenticate(form.getStUser(), form.getStPass()));
  };
  // A guest never typed its name, nor has a password to go with it.
  const Usr& usr = Usr::inst();
  _buttons->own<DlgFlashLogin>(_kcard, *this, submit, usr.fStoredGuest() ? std::nullopt : usr.username);
}

void SpriteMain::onRegister() {
  const auto submit = [this](const DlgFlashRegister& form) {
    if (!Usr::inst().fGuestCanLogIn()) {
      logInBy(
          SreqRegisterUser(form.getStUser(), form.getStEmail(), form.getStPass(), {}, /*fFromGuest=*/false));
      return;
    }
    // The guest is given the name, so that its coins and levels go with it and nothing is left behind. The
    // request takes the guest's new session, so it is made once the guest is logged in.
    authenticateGuest().sendForStoredGuest(
        appOwner(),
        [user = form.getStUser(), email = form.getStEmail(), password = form.getStPass()](
            const SretvalJSON&) { logInBy(SreqRegisterUser(user, email, password)); },
        onGuestFailure());
  };
  _buttons->own<DlgFlashRegister>(_kcard, *this, submit);
}

}  // namespace purr::game
