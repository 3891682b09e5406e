/*
 * Initializes once, then draws only if changes are pending, clearing them after draw so that
 * isInvalid can still tell them apart.
 */
#include "platform/ui/Control.h"

namespace purr {

void Control::validate() {
  if (!std::exchange(_initialized, true)) initialize();
  if (_changes == 0) return;
  draw();
  _changes = 0;
}

}  // namespace purr
