#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/paint/surface.h"

namespace platform::desktop {

// Where the stage stands in a window: scaled alike across and down to the largest size that fits, and
// centred, with margins around it. A window of nearly the stage's shape is filled instead, since so slight a
// stretch does not show and a sliver of margin would.
class StageFit {
 public:
  StageFit(int width, int height);

  // In the window's pixels, whole ones, so that the stage's edge is a pixel's.
  const paint::PixelBox& box() const { return box_; }
  // What lies around the box: none, or two strips on opposite sides.
  std::vector<paint::PixelBox> margins() const;
  // From the stage's units to the window's pixels.
  Matrix toWindow() const;
  // From a position in the window's pixels. Positions in the margins land outside the stage.
  Point toStage(Point pixel) const;

 private:
  int width_;
  int height_;
  paint::PixelBox box_;
};

}  // namespace platform::desktop
