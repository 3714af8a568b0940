/*
 * Paints a stage into an image, hashes its pixels and writes a JPEG only for a hash not met
 * before. The same picture therefore gives back the same file name within one album.
 */
#include "tools/playtest/album.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <span>
#include <stdexcept>

namespace playtest {
namespace {

constexpr int width = 800;
constexpr int height = 480;

void writeJpeg(std::span<const std::uint32_t> pixels, const std::filesystem::path& file) {
  std::vector<guchar> bytes;
  bytes.reserve(3 * pixels.size());
  for (const std::uint32_t pixel : pixels) {
    // Takes red, green and blue out of the pixel's value and drops the top byte: 0x00112233
    // becomes 11, 22, 33.
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<guchar>(pixel >> shift));
  }
  // The pixbuf borrows the bytes without copying them, so they are declared first and outlive it.
  const std::unique_ptr<GdkPixbuf, platform::Releaser<g_object_unref>> picture(gdk_pixbuf_new_from_data(
      bytes.data(), GDK_COLORSPACE_RGB, /*has_alpha=*/false, 8, width, height, 3 * width, nullptr, nullptr));
  if (!gdk_pixbuf_save(picture.get(), file.c_str(), "jpeg", nullptr, "quality", "85", nullptr))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Album::Album(std::filesystem::path folder) : folder_(std::move(folder)), painter_(width, height) {
  std::filesystem::create_directories(folder_);
}

std::string Album::photograph(const platform::Stage& stage) {
  painter_.paint(stage);
  painter_.lookAhead(stage);
  const unsigned char* data = cairo_image_surface_get_data(painter_.image());
  const std::span pixels(reinterpret_cast<const std::uint32_t*>(data), width * height);
  const std::size_t hash =
      std::hash<std::string_view>{}({reinterpret_cast<const char*>(data), pixels.size_bytes()});
  // The size is read before the insertion, so names run 0.jpg, 1.jpg and so on.
  const auto [entry, isNew] = names_.try_emplace(hash, std::to_string(names_.size()) + ".jpg");
  if (isNew) writeJpeg(pixels, folder_ / entry->second);
  return entry->second;
}

}  // namespace playtest
