#include "platform/audio/Mixer.h"

#include <stdexcept>

namespace purr {

Mixer::Mixer(ALCdevice* device, const ALCint* attributes) : _device(device) {
  if (!_device) throw std::runtime_error("no sound device");
  _context.reset(alcCreateContext(device, attributes));
  if (!_context || !alcMakeContextCurrent(_context.get())) {
    throw std::runtime_error("the sound device cannot be set up");
  }
}

Mixer::~Mixer() {
  alcMakeContextCurrent(nullptr);
}

}  // namespace purr
