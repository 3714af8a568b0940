#include <gmock/gmock.h>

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

}  // namespace
}  // namespace platform::paint
