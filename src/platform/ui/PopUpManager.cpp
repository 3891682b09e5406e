/*
 * Centres pop-ups on the stage, with an overlay beneath the modal ones, and keeps a list of those
 * shown in the app's state. Leaving the stage is what ends a pop-up: the listener set here takes
 * it off the list and disposes its overlay.
 */
#include "platform/ui/PopUpManager.h"

#include "platform/core/Context.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace purr {
namespace {

Ref<DisplayObject> invisibleOverlay() {
  auto overlay = make<Quad>(1, 1);
  overlay->setAlpha(0);
  return overlay;
}

struct PopUps {
  PopUpManager::OverlayFactory makeOverlay = invisibleOverlay;
  std::vector<const DisplayObject*> shown;
};

}  // namespace

void PopUpManager::setOverlayFactory(OverlayFactory factory) {
  appState<PopUps>().makeOverlay = std::move(factory);
}

void PopUpManager::addPopUp(DisplayObject& popUp, bool modal) {
  // A second call for a pop-up already shown would otherwise add another overlay and list entry.
  if (popUp.disposed() || isPopUp(popUp)) return;
  Stage& stage = gpuStage();
  Weak<DisplayObject> overlay;
  if (modal) {
    // Added before the pop-up, so that it lies below it.
    overlay = stage.addChild(appState<PopUps>().makeOverlay());
    overlay->setSize(stage.stageWidth(), stage.stageHeight());
  }
  appState<PopUps>().shown.push_back(&popUp);
  // Owned by the stage: the pop-up's own listeners may dispose it before this one has run.
  popUp.removedFromStage.once(stage, [&popUp, overlay] {
    std::erase(appState<PopUps>().shown, &popUp);
    // The reference is weak, as the overlay may be gone already.
    if (overlay) overlay->dispose();
  });

  // Rounded to whole units: a stage of 801 and a pop-up of 300 give 250.5, hence 251.
  popUp.setPosition(std::round((stage.stageWidth() - popUp.width()) / 2),
                    std::round((stage.stageHeight() - popUp.height()) / 2));
  stage.addChild(popUp);
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
  return std::ranges::count(appState<PopUps>().shown, &object) > 0;
}

}  // namespace purr
