#include <gmock/gmock.h>

#include <dlfcn.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "platform/paint/raster.h"
#include "platform/paint/thread_fonts.h"

namespace platform::paint {
namespace {

// The raster's box, then its pixels.
std::vector<std::uint32_t> drawn(const Picture& picture) {
  Raster raster({0, 0, 600, 300});
  raster.drawRows(picture, {}, 0, 300);
  raster.finish(std::nullopt, 0);
  const PixelBox& box = raster.box();
  std::vector<std::uint32_t> pixels(4 + box.width * box.height);
  std::ranges::copy(std::array{box.x, box.y, box.width, box.height}, pixels.begin());
  std::memcpy(&pixels[4], cairo_image_surface_get_data(raster.view().get()), (pixels.size() - 4) * 4);
  return pixels;
}

// On a thread that has set text, and on one that has set none.
TEST(ThreadFonts, TextIsSetAlikeOnceItsFontsAreLetGo) {
  const Picture text(
      R"(<text x="20" y="200" font-size="90" font-weight="900" fill="#fff">Brindlecove</text>)", {});
  const std::vector<std::uint32_t> before = drawn(text);
  ASSERT_THAT(before, testing::Contains(0xffffffff));

  EXPECT_TRUE(releaseFonts());
  EXPECT_EQ(drawn(text), before);
  std::jthread([&] {
    EXPECT_TRUE(releaseFonts());
    EXPECT_EQ(drawn(text), before);
  }).join();
}

template <typename Function>
Function loaded(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// The text library sorts fallback lists on threads of its own, which hold the map they sort for. A map
// cleared under them had its tables freed while they still read them.
TEST(ThreadFonts, AMapThatIsStillHeldIsLetGoOfNotCleared) {
  const auto defaultMap = loaded<void* (*)()>("pango_cairo_font_map_get_default");
  const auto serial = loaded<unsigned (*)(void*)>("pango_font_map_get_serial");
  const auto hold = loaded<void* (*)(void*)>("g_object_ref");
  const auto letGo = loaded<void (*)(void*)>("g_object_unref");
  ASSERT_TRUE(defaultMap && serial && hold && letGo);
  drawn(Picture(R"(<text y="99" font-size="40" font-family="serif" fill="#fff">Held</text>)", {}));

  void* held = hold(defaultMap());
  const unsigned before = serial(held);
  EXPECT_TRUE(releaseFonts());
  EXPECT_EQ(serial(held), before);
  EXPECT_NE(defaultMap(), held);
  letGo(held);
}

}  // namespace
}  // namespace platform::paint
