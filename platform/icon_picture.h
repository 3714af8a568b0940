#pragma once

#include <string_view>

#include "platform/picture.h"

namespace platform {

// A PNG, JPEG or GIF from outside, decoded and drawn afresh as a picture of `width` x `height` units at
// the origin, stretched to fill them. Null for anything else, and for a picture of no size or with more
// than `most` pixels a side, which is refused before it is decoded.
PicturePtr iconPicture(std::string_view bytes, double width, double height, int most = 512);

}  // namespace platform
