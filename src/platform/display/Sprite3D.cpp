#include "platform/display/Sprite3D.h"

#include <glm/ext/quaternion_double.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/display/Stage.h"

namespace purr {

// Its content is flat, so perspective maps its plane onto the parent's and one 3x3 matrix holds it all:
// drawing, bounds and hit tests need to know nothing of depth.
Matrix Sprite3D::transform() const {
  if (_rotationX == 0 && _rotationY == 0) return Container::transform();

  const glm::dquat turn(glm::dvec3(_rotationX, _rotationY, rotation()));
  const glm::dvec3 xAxis = turn * glm::dvec3(scaleX(), 0, 0);
  const glm::dvec3 yAxis = turn * glm::dvec3(0, scaleY(), 0);
  const glm::dvec3 origin = glm::dvec3(x(), y(), 0) - xAxis * pivot().x - yAxis * pivot().y;

  Point eye;
  double nearness = 0;  // one over the eye's distance; off stage there is no perspective
  if (stage()) {
    constexpr double kFieldOfView = 1;
    const Matrix toStage = parent()->stageTransform();
    eye = toStage.inverse().map(Point{stage()->stageWidth(), stage()->stageHeight()} / 2);
    nearness = toStage.magnification() * 2 * std::tan(kFieldOfView / 2) / stage()->stageWidth();
  }
  const auto project = [&](const glm::dvec3& v) {
    const double w = v.z * nearness;
    return glm::dvec3(v.x + eye.x * w, v.y + eye.y * w, w);
  };
  const glm::dvec3 a = project(xAxis);
  const glm::dvec3 b = project(yAxis);
  const glm::dvec3 c = project(origin);
  return {{a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z + 1}};
}

}  // namespace purr
