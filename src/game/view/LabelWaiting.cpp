/*
 * Shows a waiting text that fades in and out, while a global timer tick rewrites its dots. show
 * and hide share one fade task, and each cancels the other's.
 */
#include "game/view/LabelWaiting.h"

#include "game/helpers/DisplayH.h"
#include "game/helpers/TimerGlobalSeconds.h"

namespace purr::game {

namespace {

constexpr std::size_t kMostDots = 3;
constexpr Seconds kFadeTime = 1s;
constexpr Seconds kPatience = 1s;

}  // namespace

LabelWaiting::LabelWaiting(const std::string& st, double fontsize, Color color, const Kfont& kfont) {
  setVisible(false);
  TextField& text = addChild(DisplayH::makeTextFieldSmall(st, fontsize, kfont, color));
  const Connection ticks = TimerGlobalSeconds::addEventListener(*this, [this, &text, st] {
    // Runs through 0, 1, 2, 3 and back to 0.
    _cDot = (_cDot + 1) % (kMostDots + 1);
    text.setText(st + std::string(_cDot, '.'));
  });
  removedFromStage.once(*this, [ticks] { TimerGlobalSeconds::removeEventListener(ticks); });
}

void LabelWaiting::show() {
  setVisible(true);
  setAlpha(0);
  _fade.cancel();
  _fade = animate(kFadeTime).alpha(1).delay(kPatience).task();
}

void LabelWaiting::hide() {
  // Without the cancel in show, a running fade-out would still hide the label when it completes.
  _fade.cancel();
  _fade = animate(kFadeTime).alpha(0).onComplete([this] { setVisible(false); }).task();
}

}  // namespace purr::game
