/*
 * Interpolates each track on its own, then joins the results with the placement into one matrix,
 * or gives the opacity.
 */
#include "platform/motion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Needs keys in rising frame order. Outside them the nearest key's value holds; linear keys of 10
// at frame 0 and 20 at frame 10 give 15 at frame 5.
Point valueAt(const Motion::Track& track, double frame, Easing easing, Point otherwise) {
  if (track.empty()) return otherwise;
  const auto next =
      std::ranges::find_if(track, [frame](const Motion::Key& key) { return key.frame > frame; });
  if (next == track.begin()) return next->value;
  if (next == track.end()) return track.back().value;
  const Motion::Key& previous = *(next - 1);
  const double t = ease(easing, (frame - previous.frame) / (next->frame - previous.frame));
  return {std::lerp(previous.value.x, next->value.x, t), std::lerp(previous.value.y, next->value.y, t)};
}

}  // namespace

Matrix Motion::applied(const Matrix& placement, double frame) const {
  const Point factor = valueAt(scale, frame, easing, {1, 1});
  const Matrix pose = Matrix::rotation(valueAt(turn, frame, easing, {}).x) *
                      Matrix::scaling(factor.x, factor.y) *
                      Matrix::shear(0, valueAt(skew, frame, easing, {}).x);
  // The rightmost applies first: skew, scale and turn about the pivot, then the placement, then
  // the move.
  return Matrix::translation(valueAt(move, frame, easing, {})) * placement * pose.about(pivot);
}

double Motion::opacity(double frame) const {
  return valueAt(fade, frame, easing, {1, 1}).x;
}

}  // namespace platform
