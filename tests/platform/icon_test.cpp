/*
 * Encodes small one-coloured pictures in memory with gdk-pixbuf and hands the bytes to
 * iconPicture, which must give a drawable picture or, for bytes it refuses, null.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include "platform/icon_picture.h"
#include "platform/paint/raster.h"

namespace platform {
namespace {

std::string saved(int width, int height, const char* format) {
  GdkPixbuf* pixels = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height);
  gdk_pixbuf_fill(pixels, 0x3f7a3cff);
  gchar* bytes = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixels, &bytes, &size, format, nullptr, nullptr);
  // The length is passed because encoded pictures contain zero bytes. The buffer belongs to the
  // caller and is freed once copied.
  std::string file(bytes, size);
  g_free(bytes);
  g_object_unref(pixels);
  return file;
}

TEST(IconPicture, IsDrawnAfreshStretchedToItsBox) {
  const PicturePtr icon = iconPicture(saved(140, 70, "png"), 70, 70);
  ASSERT_NE(icon, nullptr);
  paint::Raster raster({0, 0, 70, 70});
  raster.drawRows(*icon, {}, 0, 70);
  raster.finish({}, 0);
  ASSERT_TRUE(raster.uniform().has_value());  // filled edge to edge, in the picture's one colour
  // The fill colour was given with alpha last, the raster keeps it first: 3f7a3cff becomes
  // ff3f7a3c.
  EXPECT_EQ(*raster.uniform(), 0xff3f7a3cu);
  EXPECT_NE(iconPicture(saved(30, 30, "jpeg"), 70, 70), nullptr);
}

TEST(IconPicture, RefusesWhatIsNoPlainRasterOrTooLarge) {
  const std::string png = saved(40, 40, "png");
  std::string wrongSize = png;
  // In a PNG the width and height are two four-byte numbers from byte 16 on. The explicit 8 keeps
  // the string from ending at its first zero.
  wrongSize.replace(16, 8, std::string("\0\0\0\0\0\0\0\x28", 8));  // a width of 0 in the header
  const std::vector<std::pair<std::string, std::string>> refused{
      {"empty", ""},
      {"text", "not a picture at all"},
      {"drawing",
       "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>"},
      {"cut short", png.substr(0, 30)},
      {"no width", wrongSize},
      {"too wide", saved(600, 8, "png")},
      {"too tall", saved(8, 600, "png")},
  };
  for (const auto& [what, bytes] : refused) EXPECT_EQ(iconPicture(bytes, 70, 70), nullptr) << what;
  // A side of 512 still passes, while 600 by 8, with far fewer pixels, does not: the sides count,
  // not the area.
  EXPECT_NE(iconPicture(saved(512, 512, "png"), 70, 70), nullptr);
}

}  // namespace
}  // namespace platform
