#include "platform/runtime/Allocator.h"

#include <malloc.h>

namespace purr {

void tuneAllocator() {
#ifdef __GLIBC__
  // Left alone, this limit rises to the largest block freed so far. Every thread's heap then keeps the room
  // of a whole atlas for good.
  constexpr int kOwnPagesFrom = 2 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  // The driver borrows a megabyte or two for each frame; asking the system for them anew each time is slow.
  constexpr int kSpareKept = 8 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kSpareKept);
  // Two dozen threads, most of them asleep, need not each hoard what they once used.
  constexpr int kHeaps = 2;
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace purr
