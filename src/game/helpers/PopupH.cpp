/*
 * Installs an overlay factory that takes the stage size when it runs but keeps the alpha given
 * when it was set.
 */
#include "game/helpers/PopupH.h"

#include "game/helpers/StarlingH.h"
#include "platform/display/Quad.h"
#include "platform/ui/PopUpManager.h"

namespace purr::game {

void PopupH::setPopupAlpha(double alpha) {
  PopUpManager::setOverlayFactory([alpha] {
    auto overlay = make<Quad>(StarlingH::getWidth(), StarlingH::getHeight(), kBlack);
    overlay->setAlpha(alpha);
    return overlay;
  });
}

}  // namespace purr::game
