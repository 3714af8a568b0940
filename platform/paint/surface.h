#pragma once

#include <cairo.h>

#include <memory>

#include "platform/releaser.h"

namespace platform::paint {

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using Region = std::unique_ptr<cairo_region_t, Releaser<cairo_region_destroy>>;
using PixelBox = cairo_rectangle_int_t;

}  // namespace platform::paint
