#pragma once

namespace purr {

/// Makes the process hand back the memory of downloads and decoded pictures. Call it before any thread
/// starts.
void tuneAllocator();

}  // namespace purr
