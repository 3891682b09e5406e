/*
 * Carries a form from loading to submission. Creation dims the screen and starts the load; a
 * loaded file is wired by setupSwf and then shown by add, both of which a derived form may
 * override, while a failed load or a missing part closes the form and leaves a message instead. A
 * press on the register button checks the fields, closes the form and hands it to the callback.
 * The text fields are unset until setupSwf has run, so nothing may read them earlier.
 */
#include "game/view/dlgFlash/DlgFlashUserInput.h"

#include "game/data/Kcard.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/DisplayH.h"
#include "game/helpers/Guarded.h"
#include "game/helpers/NativeLayer.h"
#include "game/helpers/ScreenScope.h"
#include "game/helpers/UILoader.h"
#include "game/helpers/URLBuilder.h"
#include "game/view/dlgFlash/DlgFlashOkay.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/native/Keyboard.h"

namespace purr::game {

namespace {

constexpr double kDimmingAlpha = 0.7;
constexpr double kShareOfStageWidth = 0.8;
constexpr Point kOffsetFromTopCenter{30, 24};
// The message in fValid spells this number out, so the two must change together.
constexpr std::size_t kShortestPassword = 6;

}  // namespace

DlgFlashUserInput::DlgFlashUserInput(const Kcard& kcard, Lifetime owner, Submit callback,
                                     const std::string& filename)
    : _url(URLBuilder{UILoader::stAssetPath(), "swf", "card", kcard.stfolder}.getURL(filename + ".svg")),
      _callback(guarded(std::move(owner), std::move(callback))),
      _form(add<DesignedFile>()) {}

void DlgFlashUserInput::onCreate() {
  ScreenScope::adopt(*this);
  _dimming = gpuStage().addChild(own<Quad>(DisplayH::getWidth(), DisplayH::getHeight(), kBlack));
  _dimming->setName("dimming");
  _dimming->setAlpha(kDimmingAlpha);

  // Both handlers are connected before the load starts, so that even an immediate outcome reaches
  // them.
  _form.loaded.connect(*this, [this] { onLoaded(); });
  _form.failed.connect(*this, [this](const std::string&) { giveUp(); });
  _form.load(_url);
}

void DlgFlashUserInput::onLoaded() {
  try {
    setupSwf();
  } catch (const std::exception& missingPart) {
    logLine(missingPart.what());
    return giveUp();
  }
  add();
}

void DlgFlashUserInput::giveUp() {
  close();
  make<DlgFlashOkay>("The form could not be loaded. Please check your connection and try again.");
}

void DlgFlashUserInput::setupSwf() {
  _textUser = refTo(_form.input("textUser"));
  _textPass = refTo(_form.input("textPass"));
  _form.button("buttonClose").triggered.connect(*this, [this] { close(); });
  _form.button("buttonRegister").triggered.connect(*this, [this] { submit(); });
  // Wiring comes before showing, so the focus has to wait until the form is on the stage.
  addedToStage.once(*this, [this] { _textUser->focus(); });
}

void DlgFlashUserInput::showBelowTop(double dyFurther) {
  const Stage& stage = nativeStage();
  const Point offset = px(kOffsetFromTopCenter) + Point{0, dyFurther};
  // Scaling comes first because the centring below uses the resulting width: on a stage 1000 wide,
  // a form scaled to 800 starts at 100 plus the offset.
  DisplayH::scaleToSize(*this, DisplayH::getWidth() * kShareOfStageWidth, stage.stageHeight() - offset.y,
                        /*fScaleUp=*/true);
  setPosition(Point{(stage.stageWidth() - width()) / 2, 0} + offset);
  NativeLayer::showModal(*this, _dimming);
  appState<Keyboard>().setDialogKeys(*this, &_form.button("buttonRegister"), &_form.button("buttonClose"));
}

void DlgFlashUserInput::submit() {
  if (!fValid()) return;
  close();
  _callback(*this);
}

bool DlgFlashUserInput::fValid() const {
  return check(countCharacters(getStPass()) >= kShortestPassword, "Password must be at least 6 characters") &&
         check(!getStUser().empty(), "Please input a username");
}

bool DlgFlashUserInput::check(bool fPassed, const std::string& message) {
  if (!fPassed) make<DlgFlashOkay>(message);
  return fPassed;
}

}  // namespace purr::game
