#include "DrawCalls.h"

#include <utility>

#include "Measure.h"
#include "platform/render/Gl.h"

namespace purr::bench {
namespace {

DrawCalls made;

}  // namespace

DrawCalls DrawCalls::take() {
  return std::exchange(made, {});
}

// The linker's --wrap leads these calls through here. The driver does its work in them.
decltype(glDrawElements) driverDrawElements asm("__real_glDrawElements");
decltype(glDrawElements) watchedDrawElements asm("__wrap_glDrawElements");
decltype(glClear) driverClear asm("__real_glClear");
decltype(glClear) watchedClear asm("__wrap_glClear");

void watchedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  const Stopwatch watch;
  driverDrawElements(mode, count, type, indices);
  made.milliseconds += watch.milliseconds();
  ++made.count;
}

void watchedClear(GLbitfield buffers) {
  const Stopwatch watch;
  driverClear(buffers);
  made.milliseconds += watch.milliseconds();
}

}  // namespace purr::bench
