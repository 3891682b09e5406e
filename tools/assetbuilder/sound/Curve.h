#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

namespace purr::tools {

/// A value that glides through evenly spaced points in the course of a sound.
class Curve {
 public:
  explicit Curve(std::vector<double> points) : _points(std::move(points)) {
    if (_points.empty()) throw std::runtime_error("a curve needs a point");
  }

  /// Its value when `progress` (0 to 1) of the sound has passed.
  [[nodiscard]] double at(double progress) const {
    const double place = progress * (_points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(_points[before], _points[std::min(before + 1, _points.size() - 1)], place - before);
  }

 private:
  std::vector<double> _points;
};

}  // namespace purr::tools
