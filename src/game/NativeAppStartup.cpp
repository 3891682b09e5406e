/*
 * Ends the app by handing the exit status to the runtime service.
 */
#include "game/NativeAppStartup.h"

#include "platform/core/Context.h"
#include "platform/runtime/Runtime.h"

namespace purr::game {

void NativeAppStartup::exit(int errorCode) {
  service<Runtime>().exit(errorCode);
}

}  // namespace purr::game
