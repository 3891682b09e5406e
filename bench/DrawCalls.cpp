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

// The linker's --wrap leads every glDrawElements through here.
decltype(glDrawElements) driverDrawElements asm("__real_glDrawElements");
decltype(glDrawElements) countedDrawElements asm("__wrap_glDrawElements");

void countedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  const Stopwatch watch;
  driverDrawElements(mode, count, type, indices);
  made.milliseconds += watch.milliseconds();
  ++made.count;
}

}  // namespace purr::bench
