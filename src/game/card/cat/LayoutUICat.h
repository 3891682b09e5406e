/*
 * Sets the main font, music and UI version over LayoutUI's own.
 */
#pragma once

#include "game/data/ui/LayoutUI.h"

namespace purr::game {

class LayoutUICat : public LayoutUI {
 public:
  LayoutUICat() {
    fontNameMain = "huggable";
    musicMain = "mischief";
    versionUI = "2";
  }
};

}  // namespace purr::game
