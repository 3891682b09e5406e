#pragma once

#include <random>
#include <string_view>

namespace purr::tools {

/// Chance that falls the same way in every build for the same name.
class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    _engine.seed(seed);
  }

  /// A number from -1 to 1. The standard distributions may differ between libraries; the engine may not.
  double roll() { return 2.0 * _engine() / std::mt19937::max() - 1; }

 private:
  std::mt19937 _engine;
};

}  // namespace purr::tools
