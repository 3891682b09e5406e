#pragma once

#include <optional>
#include <vector>

#include "platform/display/Container.h"

namespace purr::game {

/// Turns a ring of objects on an ellipse, and keeps them alive meanwhile. Make one with `own` or `make`.
class RotatorDobs : public Owner {
 public:
  /// Without `radiusY` the ring is a circle.
  RotatorDobs(double xCenter, double yCenter, double radiusX, std::optional<double> radiusY = {},
              std::vector<Ref<DisplayObject>> rgdob = {});

  /// Makes room for `dob`, which becomes untouchable and gets its pivot in the middle. Its parent stays.
  void addDob(DisplayObject& dob);
  /// Moves the whole ring to a new parent and centre.
  void setAttributes(Container& parent, double xCenter, double yCenter, bool fFadeIn = true);

 private:
  [[nodiscard]] Point slot(std::size_t index) const;
  void place() const;
  void beginRearranging();
  void turn();

  double _angle = 0;
  Point _center;
  Point _radius;
  std::vector<Ref<DisplayObject>> _rgdob;
  /// The turning, or the glides to new slots.
  std::vector<Task> _motions;
};

}  // namespace purr::game
