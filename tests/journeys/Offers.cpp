/*
 * Answers what a finger could do on the screen at this moment, by searching the display tree
 * afresh on each call. A dialog in front bounds the search, so that what lies behind it does not
 * count as on offer. The results are plain pointers into that tree, so use them before the game
 * moves on.
 */
#include "journeys/Offers.h"

#include <algorithm>

#include "game/view/dlg/DlgOutOfCoins.h"
#include "game/view/dlgFlash/DlgFlash.h"
#include "game/view/dlgFlash/DlgFlashUserInput.h"
#include "support/app/TestApp.h"

namespace purr::test {

using namespace game;

namespace {

bool canPress(const Pressable& button) {
  return button.enabled() && button.takesTouches() && TestApp::canTap(button);
}

/// The last thing on `stage` that shows and is one of `Kinds`.
template <class... Kinds>
DisplayObject* topmostOn(const Stage& stage) {
  DisplayObject* found = nullptr;
  for (const auto& child : stage.children()) {
    if (child->visible() && (dynamic_cast<const Kinds*>(child.get()) || ...)) found = child.get();
  }
  return found;
}

}  // namespace

DisplayObject* Offers::dialog() {
  // A form on the native stage wins over a dialog on the GPU stage.
  if (auto* native = topmostOn<DlgFlash, DlgFlashUserInput>(nativeStage())) return native;
  return topmostOn<Dlg>(gpuStage());
}

std::vector<Pressable*> Offers::buttons() {
  auto buttons = StageSearch::findAll<Pressable>(dialog());
  std::erase_if(buttons, [](const Pressable* button) { return !canPress(*button); });
  return buttons;
}

Pressable* Offers::button(std::string_view label) {
  const auto buttons = StageSearch::findAll<Pressable>(dialog());
  // Searched from the back, so that the last match wins. A match that cannot be pressed gives way
  // to an earlier one.
  const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [label](Pressable* button) {
    return (button->name() == label || StageSearch::findText(label, button)) && canPress(*button);
  });
  return found == buttons.rend() ? nullptr : *found;
}

std::vector<ScratchImage*> Offers::covers() {
  DisplayObject* front = dialog();
  auto covers = StageSearch::findAll<ScratchImage>(front ? front : StageSearch::findNamed("bonus"));
  std::erase_if(covers,
                [](const ScratchImage* cover) { return cover->fCompleted() || !cover->takesTouches(); });
  return covers;
}

}  // namespace purr::test
