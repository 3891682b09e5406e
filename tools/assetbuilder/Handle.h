#pragma once

#include <memory>

namespace purr::tools {

template <auto Release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    Release(pointer);
  }
};

/// Owns a C library's object and hands it to `Release` in the end.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace purr::tools
