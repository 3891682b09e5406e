#pragma once

#include <array>

namespace purr {

class ColorMatrix;

/// The few GL programs that draw everything, each compiled when it is first needed.
class Shaders {
 public:
  enum Attribute : unsigned { Position, TexCoord, Tint };

  struct Needs {
    bool texture = false;
    bool mipmaps = false;
    const ColorMatrix* filter = nullptr;
  };

  Shaders() = default;
  Shaders(const Shaders&) = delete;
  Shaders& operator=(const Shaders&) = delete;
  ~Shaders();

  /// Makes the program for these needs the current one.
  void use(const Needs& needs);

 private:
  std::array<unsigned, 8> _programs{};
};

}  // namespace purr
