/*
 * Turns raster bytes into an SVG image element. The opening bytes choose the decoder, which is fed
 * in chunks until it fails, the size is refused or the data ends. The decoded pixels are then
 * encoded as a new PNG and embedded as base64, so the element carries those and not the bytes that
 * came in.
 */
#include "platform/icon_picture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <memory>

#include "platform/releaser.h"

namespace platform {
namespace {

// Small enough that feeding stops soon after a refusal.
constexpr std::size_t chunk = 4096;

using Loader = std::unique_ptr<GdkPixbufLoader, Releaser<g_object_unref>>;

// Only the plain raster formats: the decoder also reads formats that draw or fetch.
const char* formatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.starts_with("\xff\xd8\xff")) return "jpeg";
  if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return "gif";
  return nullptr;
}

struct Bound {
  int most;
  bool refused = false;
};

// Runs during a write, once the header has given the size. It can return nothing, so the refusal
// travels through the flag that the feeding loop checks.
void prepared(GdkPixbufLoader* loader, int width, int height, gpointer user) {
  Bound& bound = *static_cast<Bound*>(user);
  if (width > 0 && height > 0 && width <= bound.most && height <= bound.most) return;
  bound.refused = true;
  gdk_pixbuf_loader_set_size(loader, 1, 1);
}

std::string encoded(GdkPixbuf* pixels) {
  gchar* png = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(pixels, &png, &size, "png", nullptr, nullptr)) return {};
  const std::unique_ptr<gchar, Releaser<g_free>> ownedPng(png);
  const std::unique_ptr<gchar, Releaser<g_free>> text(
      g_base64_encode(reinterpret_cast<const guchar*>(png), size));
  return text.get();
}

}  // namespace

PicturePtr iconPicture(std::string_view bytes, double width, double height, int most) {
  const char* format = formatOf(bytes);
  if (!format) return nullptr;
  const Loader loader(gdk_pixbuf_loader_new_with_type(format, nullptr));
  if (!loader) return nullptr;
  Bound bound{most};
  // Must be connected before the first write, or the size could pass unchecked.
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(prepared), &bound);
  bool read = true;
  for (std::size_t at = 0; at < bytes.size() && read && !bound.refused; at += chunk) {
    const std::string_view part = bytes.substr(at, chunk);
    read = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(part.data()), part.size(),
                                   nullptr);
  }
  // Needed even after a failed write, as a loader must be closed before its last reference goes;
  // it also reports data that ends too soon.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  // Still owned by the loader, so it is not released here and must be used while the loader lives.
  GdkPixbuf* pixels = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!read || !closed || bound.refused || !pixels) return nullptr;
  const std::string png = encoded(pixels);
  if (png.empty()) return nullptr;
  return std::make_shared<Picture>(
      R"(<image x="0" y="0" width=")" + svgNumber(width) + R"(" height=")" + svgNumber(height) +
          R"(" preserveAspectRatio="none" href="data:image/png;base64,)" + png + R"("/>)",
      Picture::Definitions{});
}

}  // namespace platform
