#pragma once

#include <optional>

#include "platform/drawing.h"
#include "platform/svg/files.h"

// The values of the attributes that carry the art's structure. A malformed one throws ArtError.
namespace platform::svg {

std::optional<double> readNumber(const Element& element, const char* attribute);
std::optional<int> readCount(const Element& element, const char* attribute);
std::optional<Rect> readBox(const Element& element, const char* attribute);
std::optional<Timeline> readTimeline(const Element& element);
Frames readFrames(const Element& element);
// Null for an element without key frames.
std::shared_ptr<const Motion> readMotion(const Element& element);
// Its transform, with the x and y of a <use>.
Matrix readPlacement(const Element& element);

}  // namespace platform::svg
