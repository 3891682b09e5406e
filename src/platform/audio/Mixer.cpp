#include "platform/audio/Mixer.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>

namespace purr {

namespace {

/// Set before `main`, while no other thread can be reading the environment.
[[maybe_unused]] const int kOpenAlQuiet = setenv("ALSOFT_LOGLEVEL", "0", 0);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA, where it is installed, would print a page of complaints about a missing sound card.
ALCdevice* openDefaultQuietly() {
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  // Never closed: the handler would go with the library.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
  }
  return alcOpenDevice(nullptr);
}

}  // namespace

Mixer::Mixer() : Mixer(openDefaultQuietly()) {}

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
