#include "platform/runtime/Allocator.h"

#include <malloc.h>

namespace purr {

void tuneAllocator() {
#ifdef __GLIBC__
  // Left alone, this limit rises to the largest block freed so far. Every thread's heap then keeps the room
  // of a whole atlas for good.
  constexpr int kOwnPagesFrom = 512 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  // Two dozen threads, most of them asleep, need not each hoard what they once used.
  constexpr int kHeaps = 2;
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace purr
