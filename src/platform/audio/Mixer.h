#pragma once

#include <AL/alc.h>

#include "platform/core/Handle.h"

namespace purr {

/// An open OpenAL output, in which every `Voice` sounds while it lives. One exists at a time.
class Mixer {
 public:
  /// The default output. Throws when there is none.
  Mixer();
  /// Takes `device` over. Throws when it is null or cannot be set up with `attributes`.
  explicit Mixer(ALCdevice* device, const ALCint* attributes = nullptr);
  ~Mixer();

 private:
  Handle<ALCdevice, alcCloseDevice> _device;
  Handle<ALCcontext, alcDestroyContext> _context;
};

}  // namespace purr
