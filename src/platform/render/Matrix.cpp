/*
 * Does the heavier matrix arithmetic through glm, whose dmat3 keeps its nine doubles column by
 * column as `m` does, so a bit copy converts either way.
 */
#include "platform/render/Matrix.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <bit>

#include "platform/core/Numbers.h"

namespace purr {
namespace {

glm::dmat3 toGlm(const Matrix& matrix) {
  return std::bit_cast<glm::dmat3>(matrix.m);
}

Matrix fromGlm(const glm::dmat3& matrix) {
  return {std::bit_cast<std::array<double, 9>>(matrix)};
}

}  // namespace

Rect Matrix::map(const Rect& rect) const {
  const Rect oneDiagonal = Rect::spanning(map(rect.topLeft()), map(Point{rect.right(), rect.bottom()}));
  // With no shear, turn or perspective, two opposite corners settle the box; otherwise the other
  // two must be mapped as well.
  const bool upright = m[1] == 0 && m[2] == 0 && m[3] == 0 && m[5] == 0 && m[8] == 1;
  // Layout code cuts sizes to whole numbers, so moving a rectangle must not round its size.
  if (upright)
    return {oneDiagonal.x, oneDiagonal.y, std::abs(rect.width * m[0]), std::abs(rect.height * m[4])};
  return oneDiagonal.united(
      Rect::spanning(map(Point{rect.right(), rect.y}), map(Point{rect.x, rect.bottom()})));
}

Matrix Matrix::inverse() const {
  const glm::dmat3 matrix = toGlm(*this);
  // Multiplying by not-a-number spoils all nine entries, so no point comes back looking valid.
  return fromGlm(glm::determinant(matrix) == 0 ? matrix * kNaN : glm::inverse(matrix));
}

Matrix Matrix::operator*(const Matrix& inner) const {
  return fromGlm(toGlm(*this) * toGlm(inner));
}

}  // namespace purr
