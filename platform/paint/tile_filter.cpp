// librsvg repeats a pattern's tile with cairo's best filter. Unless the tile lands exactly on whole
// pixels, which it seldom does, cairo then convolves every pixel it fills with a 4 x 4 kernel: that was
// most of the time a textured room took to draw. The tile is drawn at the scale it is shown at, so
// the bilinear filter looks the same there.
//
// So this stands in for cairo's setter. An executable's own definition comes first for every library
// it loads, librsvg among them; the rest goes on to cairo's.
#include <cairo.h>
#include <dlfcn.h>

extern "C" void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
  static const auto cairos =
      reinterpret_cast<decltype(&cairo_pattern_set_filter)>(dlsym(RTLD_NEXT, "cairo_pattern_set_filter"));
  const bool tile = cairo_pattern_get_type(pattern) == CAIRO_PATTERN_TYPE_SURFACE &&
                    cairo_pattern_get_extend(pattern) == CAIRO_EXTEND_REPEAT;
  if (cairos) cairos(pattern, tile && filter == CAIRO_FILTER_BEST ? CAIRO_FILTER_BILINEAR : filter);
}
