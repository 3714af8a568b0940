#pragma once

namespace platform {

enum class Easing { Linear, In, Out, InOut };

// How far along a movement is after the share `t` (0 to 1) of its time.
constexpr double ease(Easing easing, double t) {
  switch (easing) {
    case Easing::In:
      return t * t;
    case Easing::Out:
      return t * (2 - t);
    case Easing::InOut:
      return t * t * (3 - 2 * t);
    case Easing::Linear:
      break;
  }
  return t;
}

}  // namespace platform
