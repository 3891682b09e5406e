#pragma once

#include <array>

namespace purr::game {

/// One of Galactic Cat's lost planets.
struct Kplanet {
  /// In the order in which they are found.
  static const std::array<Kplanet, 9> rg;

  /// The planet of a step of the bonus game; a long game starts on the pictures again.
  [[nodiscard]] static const Kplanet& fromId(int index) {
    return rg[static_cast<unsigned>(index) % rg.size()];
  }

  /// Its picture in the atlas "planets".
  const char* nameTexture;
};

inline constexpr std::array<Kplanet, 9> Kplanet::rg{
    {{"asteroid"}, {"green"}, {"shadow"}, {"water"}, {"holey"}, {"monster"}, {"steam"}, {"brain"}, {"eyes"}}};

}  // namespace purr::game
