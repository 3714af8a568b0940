/*
 * Holds the arithmetic of boxes and affine maps, where a, b and c, d are the images of the two
 * axes and e, f is the shift.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

}  // namespace

// Boxes that lie apart give a size of 0, not a negative one: spans 0 to 10 and 20 to 25 give left
// 20, width 0.
Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
          std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Matrix Matrix::rotation(double degrees) {
  const double sine = std::sin(radians(degrees));
  const double cosine = std::cos(radians(degrees));
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::shear(double xDegrees, double yDegrees) {
  return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
}

Matrix Matrix::about(Point pivot) const {
  return translation(pivot) * *this * translation({-pivot.x, -pivot.y});
}

// Adding e and f makes the sum non-finite if either of them is, so one test covers all six
// members.
bool Matrix::invertible() const {
  const double determinant = a * d - b * c;
  return std::isfinite(determinant + e + f) && std::abs(determinant) > 1e-9;
}

// Divides by the determinant, so ask invertible() first.
Matrix Matrix::inverse() const {
  const double k = 1 / (a * d - b * c);
  return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
}

Rect Matrix::map(const Rect& rect) const {
  const Point middle = map(rect.centre());
  // A quarter turn has a near 0 and c at -1, so a 10 x 4 box becomes 4 wide and 10 high.
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
}

}  // namespace platform
