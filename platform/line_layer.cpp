/*
 * Keeps the strokes as children of one empty clip, a child for each segment. That clip can go
 * before this object does, so the token of its life is checked before a stroke is added, the
 * strokes are cleared or the layer is removed.
 */
#include "platform/line_layer.h"

#include <array>
#include <cstdio>

namespace platform {

LineLayer::LineLayer(Clip& clip, Style style)
    : layer_(clip.add(share({}))), alive_(layer_.life().token()), style_(style) {
  layer_.takesInput = false;
}

LineLayer::~LineLayer() {
  if (present()) layer_.remove();
}

void LineLayer::segment(Point from, Point to) {
  if (!present()) return;
  std::array<char, 8> colour{};
  // The mask keeps six digits, which with the # and the closing null fill the 8 bytes exactly:
  // 0xff0000 gives #ff0000.
  std::snprintf(colour.data(), colour.size(), "#%06x", static_cast<unsigned>(style_.colour & 0xffffff));
  std::string body = "<path d=\"M" + svgNumber(from.x) + ' ' + svgNumber(from.y) + 'L' + svgNumber(to.x) +
                     ' ' + svgNumber(to.y) + "\" fill=\"none\" stroke=\"" + colour.data() +
                     "\" stroke-width=\"" + svgNumber(style_.width) + "\" stroke-linecap=\"round\"/>";
  layer_.add(share({.picture = std::make_shared<Picture>(std::move(body), Picture::Definitions{})}));
  ++segments_;
}

void LineLayer::clear() {
  if (!present()) return;
  // A copy, as each removal changes the children.
  std::vector<Clip*> strokes;
  for (const auto& stroke : layer_.children()) strokes.push_back(stroke.get());
  for (Clip* stroke : strokes) stroke->remove();
  segments_ = 0;
}

}  // namespace platform
