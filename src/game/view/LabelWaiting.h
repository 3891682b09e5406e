#pragma once

#include "game/helpers/Kfont.h"
#include "platform/display/Container.h"

namespace purr::game {

/// A text followed by up to three dots that cycle once a second. It starts invisible.
class LabelWaiting : public Container {
 public:
  LabelWaiting(const std::string& st, double fontsize, Color color = kWhite,
               const Kfont& kfont = Kfont::PrimaryGame());

  /// Fades in after a second, so that a short wait shows nothing.
  void show();
  void hide();

 private:
  std::size_t _cDot = 0;
  Task _fade;
};

}  // namespace purr::game
