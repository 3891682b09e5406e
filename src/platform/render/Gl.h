#pragma once

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace purr {

/// In a debug build, throws when a GL call since the last check has failed.
inline void checkGl([[maybe_unused]] const char* doing) {
#ifndef NDEBUG
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    throw std::runtime_error("GL error " + std::to_string(error) + " while " + doing);
  }
#endif
}

}  // namespace purr
