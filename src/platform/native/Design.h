#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/render/Color.h"

namespace purr {

/// What a designed file holds, in the units of its page. assets/README.md describes the format.
struct Design {
  enum class Movement { None, Bob, Sway, Pulse, Twinkle };

  /// A part that is drawn as one picture. A file in which nothing moves has just one, without an id.
  struct Layer {
    std::string id;
    Rect area;
    Movement movement = Movement::None;
    double amount = 0;
    Seconds period{1};
    double phase = 0;
    Point pivot;
  };

  struct Field {
    std::string id;
    Rect area;
    double fontSize = 0;
    Color color = kBlack;
    bool masked = false;
  };

  /// Throws when `svg` is broken. Any thread may.
  [[nodiscard]] static Design read(std::string svg);

  std::string svg;
  Rect page;
  std::vector<Layer> layers;
  std::vector<Field> fields;
  /// Where each top-level group with an id lies.
  std::map<std::string, Rect> groups;
};

}  // namespace purr
