#pragma once

#include <cairo.h>

#include <memory>

namespace platform::paint {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using Region = std::unique_ptr<cairo_region_t, Releaser<cairo_region_destroy>>;
using PixelBox = cairo_rectangle_int_t;

}  // namespace platform::paint
