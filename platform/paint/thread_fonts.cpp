// librsvg sets text with a font map of each thread's own, which keeps every font and fallback list that
// the thread's text looked up. Over a few levels the workers' maps came to 8 MB. They are reached through
// the text library that librsvg has loaded, so the build needs none of its headers.
//
// The map is let go of, not cleared. Its fallback lists are sorted on the text library's own threads,
// and one that finishes there after its map was cleared looked itself up in a table that the clearing
// had just freed: now and then, on a busy machine, that killed the process. A map let go of lives on
// until the last of those sorts has finished with it.
#include "platform/paint/thread_fonts.h"

#include <dlfcn.h>

namespace platform::paint {
namespace {

using DefaultSetter = void (*)(void* fontMap);

}  // namespace

bool releaseFonts() {
  static const auto setDefault =
      reinterpret_cast<DefaultSetter>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_set_default"));
  // Without a map, the thread gets a new one when its text next needs one.
  if (setDefault) setDefault(nullptr);
  return setDefault != nullptr;
}

}  // namespace platform::paint
