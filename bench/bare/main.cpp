#include <unistd.h>

#include <cstdio>

#include "../Measure.h"
#include "platform/render/Gl.h"
#include "platform/runtime/Window.h"

/// Shows an empty GL window, says so, and waits to be measured and ended.
int main() {
  purr::Window window("", purr::bench::kWidth, purr::bench::kHeight);
  glClear(GL_COLOR_BUFFER_BIT);
  window.present();
  glFinish();
  std::fputs("shown\n", stderr);
  pause();
}
