/*
 * Asks the runtime's descriptor on each call and caches nothing, with a literal as fallback.
 */
#include "game/helpers/VersionH.h"

#include "platform/core/Context.h"
#include "platform/runtime/Runtime.h"

namespace purr::game {

std::string VersionH::versionCurrent() {
  return service<Runtime>().descriptorText("versionNumber").value_or("0.2.8");
}

}  // namespace purr::game
