#pragma once

#include <vector>

#include "platform/easing.h"
#include "platform/geometry.h"

namespace platform {

// How an object moves over the frames of the timeline that it stands on.
struct Motion {
  struct Key {
    int frame;
    Point value;  // a single number stands in both halves
  };
  using Track = std::vector<Key>;

  Track move, turn, scale, skew, fade;
  Point pivot;
  Easing easing = Easing::Linear;

  // `frame` may lie between two frames.
  Matrix applied(const Matrix& placement, double frame) const;
  double opacity(double frame) const;
};

}  // namespace platform
