#pragma once

#include "game/data/ui/LayoutUI.h"

namespace purr::game {

struct LayoutUICat : LayoutUI {
  LayoutUICat() {
    fontNameMain = "huggable";
    musicMain = "mischief";
    versionUI = "2";
  }
};

}  // namespace purr::game
