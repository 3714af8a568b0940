#pragma once

#include <compare>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect stageArea{0, 0, 800, 480};

// An affine map, with the members in SVG's order. `outer * inner` applies `inner` first.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees);
  static Matrix shear(double xDegrees, double yDegrees);

  // The same map with `pivot` in place of the origin.
  Matrix about(Point pivot) const;
  bool invertible() const;
  Matrix inverse() const;
  Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The upright box around the mapped rectangle.
  Rect map(const Rect& rect) const;
  Matrix operator*(const Matrix& inner) const;
  auto operator<=>(const Matrix&) const = default;
};

}  // namespace platform
