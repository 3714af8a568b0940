#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/motion.h"
#include "platform/picture.h"

namespace platform {

inline constexpr int framesPerSecond = 30;

struct FrameSpan {
  int first;
  int last;
};

// The frames on which an object is present; no spans means all of them.
struct Frames {
  std::vector<FrameSpan> spans;

  bool contains(int frame) const {
    for (const FrameSpan& span : spans) {
      if (frame >= span.first && frame <= span.last) return true;
    }
    return spans.empty();
  }
};

struct Timeline {
  int length = 1;
  int rate = framesPerSecond;
  std::map<int, std::string> labels = {};
};

struct Drawing;
using DrawingPtr = std::shared_ptr<const Drawing>;

// What the art says of one display object: the unchanging design that any number of clips share.
// docs/guide.md tells which attribute gives which member.
struct Drawing {
  std::string name = {};
  std::optional<Timeline> timeline = {};
  Frames frames = {};
  Matrix placement = {};
  double opacity = 1;
  std::shared_ptr<const Motion> motion = {};
  std::optional<Rect> hit = {};
  std::optional<Rect> window = {};
  bool button = false;
  bool soft = false;                     // so smooth that a quarter of the resolution shows it as well
  std::optional<std::string> text = {};  // makes it a text field, which starts with this
  PicturePtr picture = {};
  std::vector<DrawingPtr> children = {};
};

inline DrawingPtr share(Drawing drawing) {
  return std::make_shared<const Drawing>(std::move(drawing));
}

}  // namespace platform
