#include <unistd.h>

#include <cstdio>
#include <tuple>

#include "../Floor.h"
#include "../Measure.h"
#include "platform/runtime/Window.h"

/// Shows a GL window with one plain picture, says so, and waits to be measured and ended.
int main() {
  purr::Window window("", purr::bench::kWidth, purr::bench::kHeight);
  // The driver loads its shader compiler only when something is drawn.
  std::ignore = purr::bench::Floor().time();
  window.present();
  std::fputs("shown\n", stderr);
  pause();
}
