#pragma once

#include "platform/drawing.h"
#include "platform/svg/files.h"
#include "platform/svg/picture_writer.h"

namespace platform::svg {

// Splits an element into its display objects and the static pictures between them. Throws ArtError.
DrawingPtr readDrawing(Files& files, PictureWriter& pictures, const Element& element);

}  // namespace platform::svg
