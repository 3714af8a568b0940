// librsvg sets text with a font map of each thread's own, which keeps every font and fallback list that
// the thread's text looked up. Over a few levels the workers' maps came to 8 MB. They are reached through
// the text library that librsvg has loaded, so the build needs none of its headers.
#include "platform/paint/thread_fonts.h"

#include <dlfcn.h>

namespace platform::paint {
namespace {

using FontMapOfThread = void* (*)();
using CacheClearer = void (*)(void* fontMap);

template <typename Function>
Function loaded(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

bool releaseFonts() {
  static const auto fontMap = loaded<FontMapOfThread>("pango_cairo_font_map_get_default");
  static const auto clear = loaded<CacheClearer>("pango_fc_font_map_cache_clear");
  if (fontMap && clear) clear(fontMap());
  return fontMap && clear;
}

}  // namespace platform::paint
