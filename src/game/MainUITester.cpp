/*
 * Boots the game in two stages: the platform, the activation handlers, the asset scale, the GPU
 * profile and the cards, then the `Game` on the GPU stage. The order matters, since `viewport`
 * asks `Kplat` and `composeGame` needs the scale. The handlers pause and resume the music with the
 * app.
 */
#include "game/MainUITester.h"

#include "game/Composition.h"
#include "game/CoreMobileH.h"
#include "game/Game.h"
#include "game/data/GameCurrent.h"
#include "game/data/Settings.h"
#include "game/helpers/AssetScale.h"
#include "game/helpers/Kplat.h"
#include "game/helpers/MusicMan.h"
#include "platform/core/Context.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

namespace purr::game {
namespace {

constexpr double kWidthExtendedProfile = 800;

Rect viewport() {
  const Point size = Kplat::current().fMobile
                         ? service<Runtime>().fullScreenSize()
                         : Point{nativeStage().stageWidth(), nativeStage().stageHeight()};
  return {0, 0, size.x, size.y};
}

void onDeactivate() {
  CoreMobileH::createCoinNotification();
  if (!Settings::inst().fMuteMusic) MusicMan::pause();
}

void onActivate() {
  CoreMobileH::cancelNotifications();
  // A current card is needed as well, so returning to the app with no card open starts no music.
  if (!Settings::inst().fMuteMusic && GameCurrent::kcardCurrent()) MusicMan::unpause();
}

}  // namespace

void MainUITester::prepare() {
  Kplat::init();
  auto& runtime = service<Runtime>();
  runtime.deactivated.connect(appOwner(), onDeactivate);
  runtime.activated.connect(appOwner(), onActivate);

  AssetScale::init(viewport());
  // A viewport 800 wide already gets the extended profile, one of 799 the constrained.
  runtime.setGpuProfile(viewport().width >= kWidthExtendedProfile ? GpuProfile::BaselineExtended
                                                                  : GpuProfile::BaselineConstrained);
  composeGame();
}

void MainUITester::start() {
  prepare();
  gpuStage().add<Game>().init();
}

}  // namespace purr::game
