#include "game/helpers/NativeLayer.h"

#include "platform/core/Context.h"
#include "platform/display/Screen.h"
#include "platform/display/Stage.h"

namespace purr::game {

namespace {

struct Modal {
  Weak<DisplayObject> dialog;
  Weak<DisplayObject> dimming;
};

Rect wholeOf(const Stage& stage) {
  return {0, 0, stage.stageWidth(), stage.stageHeight()};
}

/// A press meant for a dialog that has just closed must not act on what it hid.
void uncover(const DisplayObject& closed, const Stage& stage, const Rect& area) {
  service<Screen>().uncover(closed, stage, area);
}

struct Layer : Owner {
  /// Derives the block and the dimmings from what shows, so that no order of events can leave them wrong.
  void refresh() {
    std::erase_if(modals, [](const Modal& modal) { return !modal.dialog || !modal.dialog->stage(); });
    bool fBlocked = false;
    for (const Modal& modal : modals) {
      const bool fVisible = modal.dialog->visible();
      fBlocked = fBlocked || fVisible;
      if (!modal.dimming) continue;
      modal.dimming->setVisible(fVisible);
      if (fVisible) gpuStage().addChild(*modal.dimming);
    }
    gpuStage().setTouchable(!fBlocked);
  }

  void showAll(bool fVisible) {
    for (const auto& child : nativeStage().children()) child->setVisible(fVisible);
    refresh();
  }

  std::vector<Modal> modals;
  int cGpuDialog = 0;
};

}  // namespace

void NativeLayer::showModal(DisplayObject& dialog, Weak<DisplayObject> dimming) {
  Layer& layer = appState<Layer>();
  nativeStage().addChild(dialog);
  service<Screen>().cover(dialog);
  layer.modals.push_back({dialog, std::move(dimming)});
  dialog.removedFromStage.once(layer, [&layer, &dialog] {
    // It blocked all of the GPU layer, and hid what lies below it on its own.
    uncover(dialog, gpuStage(), wholeOf(gpuStage()));
    uncover(dialog, nativeStage(), dialog.stageBounds());
    layer.refresh();
  });
  layer.refresh();
}

void NativeLayer::showBackdrop(DisplayObject& decoration) {
  nativeStage().addChildAt(decoration, 0).setVisible(appState<Layer>().cGpuDialog == 0);
}

void NativeLayer::hideFor(DisplayObject& gpuDialog) {
  Layer& layer = appState<Layer>();
  ++layer.cGpuDialog;
  service<Screen>().cover(gpuDialog);
  layer.showAll(false);
  gpuDialog.removedFromStage.once(layer, [&layer, &gpuDialog] {
    // Its dark overlay covered all of its own layer, and the other one was hidden.
    uncover(gpuDialog, gpuStage(), wholeOf(gpuStage()));
    uncover(gpuDialog, nativeStage(), wholeOf(nativeStage()));
    --layer.cGpuDialog;
    layer.showAll(true);
  });
}

}  // namespace purr::game
