/*
 * Spreads the objects evenly over an ellipse from one shared angle, which grows with time. Every
 * change of the ring first stops the running motions, then computes new slots and starts turning
 * again.
 */
#include "game/view/animators/RotatorDobs.h"

#include "platform/core/Numbers.h"

namespace purr::game {

namespace {

constexpr double kRadiansPerSecond = 1;
constexpr double kTurnWhenRearranged = kPi / 16;
constexpr Seconds kGlideTime = 0.6s;
constexpr Seconds kFadeTime = 0.4s;

}  // namespace

RotatorDobs::RotatorDobs(double xCenter, double yCenter, double radiusX, std::optional<double> radiusY,
                         std::vector<Ref<DisplayObject>> rgdob)
    : _center{xCenter, yCenter}, _radius{radiusX, radiusY.value_or(radiusX)}, _rgdob(std::move(rgdob)) {}

void RotatorDobs::addDob(DisplayObject& dob) {
  dob.setPivot(dob.width() / 2, dob.height() / 2);
  dob.setTouchable(false);
  _rgdob.push_back(refTo(dob));

  beginRearranging();
  for (std::size_t i = 0; i < _rgdob.size(); ++i) {
    _motions.push_back(_rgdob[i]->animate(kGlideTime, Transition::EaseInOut).moveTo(slot(i)).task());
  }
  // The angle stands still during the glides, so the turning picks the objects up exactly where
  // they land. Another `addDob` before that cancels this start along with the glides.
  _motions.push_back(after(kGlideTime, [this] { turn(); }));
}

void RotatorDobs::setAttributes(Container& parent, double xCenter, double yCenter, bool fFadeIn) {
  beginRearranging();
  _center = {xCenter, yCenter};
  for (const auto& dob : _rgdob) {
    if (fFadeIn) {
      dob->setAlpha(0);
      // Not kept among the motions, so a later rearrangement leaves the fade running.
      dob->animate(kFadeTime).alpha(1);
    }
    parent.addChild(dob);
  }
  place();
  turn();
}

void RotatorDobs::beginRearranging() {
  for (const Task& motion : std::exchange(_motions, {})) motion.cancel();
  // Disposed objects must go before slots are computed, since the spacing depends on the count.
  std::erase_if(_rgdob, [](const Ref<DisplayObject>& dob) { return dob->disposed(); });
  _angle += kTurnWhenRearranged;
}

void RotatorDobs::turn() {
  _motions.push_back(eachFrame([this](Seconds time) {
    _angle += kRadiansPerSecond * time.count();
    place();
  }));
}

void RotatorDobs::place() const {
  for (std::size_t i = 0; i < _rgdob.size(); ++i) _rgdob[i]->setPosition(slot(i));
}

// Of four objects, index 1 is a quarter turn ahead of index 0. Callers loop over the ring, so the
// count is not zero here.
Point RotatorDobs::slot(std::size_t index) const {
  const double angle = _angle + 2 * kPi * static_cast<double>(index) / static_cast<double>(_rgdob.size());
  return _center + Point{std::cos(angle) * _radius.x, std::sin(angle) * _radius.y};
}

}  // namespace purr::game
