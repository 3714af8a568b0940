#pragma once

#include <cstdint>

#include "platform/clip.h"

namespace platform {

// Straight strokes that code draws over a clip's art, in the clip's own units. The layer is the clip's
// topmost child and takes no input, so what lies under it stays tappable.
class LineLayer {
 public:
  struct Style {
    double width = 1;
    std::uint32_t colour = 0x000000;  // 0xRRGGBB, opaque
  };

  LineLayer(Clip& clip, Style style);
  LineLayer(const LineLayer&) = delete;
  LineLayer& operator=(const LineLayer&) = delete;
  // Takes the strokes away, unless the clip has gone already.
  ~LineLayer();

  // For the segments drawn after it.
  void setStyle(Style style) { style_ = style; }
  void segment(Point from, Point to);
  void clear();
  int segments() const { return segments_; }

 private:
  bool present() const { return !alive_.expired(); }

  Clip& layer_;
  Owner::Token alive_;
  Style style_;
  int segments_ = 0;
};

}  // namespace platform
