/*
 * Paints the stage and its margins, and presents what changed. Each show() first asks target()
 * where to paint. If that is not where it painted last, it draws the margins anew, points the
 * painter at the stage's box inside the target and shows everything. Otherwise it shows just the
 * boxes that the painter reports, moved from the stage's box to the window.
 */
#include "platform/desktop/window_painter.h"

#include "platform/paint/raster.h"
#include "platform/sprite.h"

namespace platform::desktop {
namespace {

// Under the surround, and all that shows without one: the dusk of the inventory's panel.
constexpr double ground[] = {0x17 / 255.0, 0x15 / 255.0, 0x1f / 255.0};

paint::PixelView within(const paint::PixelView& pixels, const paint::PixelBox& box) {
  // The stride stays that of the whole window, so rows still line up. With a stride of 3200, a box
  // at x = 10, y = 2 starts 2 * 3200 + 10 * 4 = 6440 bytes in.
  return {pixels.data + box.y * pixels.stride + box.x * 4, box.width, box.height, pixels.stride};
}

// Compares where the pixels lie and their layout, not their colours.
bool same(const paint::PixelView& a, const paint::PixelView& b) {
  return a.data == b.data && a.width == b.width && a.height == b.height && a.stride == b.stride;
}

}  // namespace

WindowPainter::WindowPainter(Window& window, DrawingPtr surround)
    : window_(window), surround_(std::move(surround)), painter_(1, 1) {}

paint::PixelView WindowPainter::target() {
  if (const std::optional<paint::PixelView> pixels = window_.pixels()) {
    // The image kept here is freed as soon as the window's own pixels can be used.
    own_.reset();
    return *pixels;
  }
  const paint::PixelBox area = window_.area();
  if (!own_ || cairo_image_surface_get_width(own_.get()) != area.width ||
      cairo_image_surface_get_height(own_.get()) != area.height)
    own_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height));
  return {cairo_image_surface_get_data(own_.get()), area.width, area.height,
          cairo_image_surface_get_stride(own_.get())};
}

bool WindowPainter::show(const Stage& stage, bool whole, const std::function<void()>& ready) {
  const paint::PixelView pixels = target();
  const StageFit fit(pixels.width, pixels.height);
  if (!same(pixels, painted_)) {
    painted_ = pixels;
    paintMargins(pixels, fit);
    painter_.paintInto(within(pixels, fit.box()));
    whole = true;
  }
  std::vector<paint::PixelBox> boxes = painter_.paint(stage);
  for (paint::PixelBox& box : boxes) {
    box.x += fit.box().x;
    box.y += fit.box().y;
  }
  // The painter has run by now even when all is shown, so the picture is up to date. One box for
  // the whole window replaces the list.
  if (whole) boxes = {{0, 0, pixels.width, pixels.height}};
  if (ready && !boxes.empty()) ready();
  if (own_) {
    window_.present(own_.get(), boxes);
  } else {
    window_.present(boxes);
  }
  return !boxes.empty();
}

void WindowPainter::paintMargins(const paint::PixelView& pixels, const StageFit& fit) const {
  const std::vector<paint::PixelBox> margins = fit.margins();
  if (margins.empty()) return;
  const paint::Surface surface(cairo_image_surface_create_for_data(
      pixels.data, CAIRO_FORMAT_RGB24, pixels.width, pixels.height, pixels.stride));
  const paint::Context context(cairo_create(surface.get()));
  cairo_t* cairo = context.get();
  const std::vector<Sprite> sprites = surround_ ? possibleSprites(*surround_).resting : std::vector<Sprite>();
  for (const paint::PixelBox& margin : margins) {
    cairo_rectangle(cairo, margin.x, margin.y, margin.width, margin.height);
    cairo_set_source_rgb(cairo, ground[0], ground[1], ground[2]);
    cairo_fill(cairo);
    for (const Sprite& sprite : sprites) {
      // Each sprite gets a raster of its own, limited to this margin, and is laid over those
      // before it.
      paint::Raster raster(margin);
      raster.drawRows(*sprite.picture, fit.toWindow() * sprite.rest, 0, margin.height);
      raster.finish(std::nullopt, 0);
      const paint::PixelBox& inked = raster.box();
      cairo_save(cairo);
      cairo_rectangle(cairo, inked.x, inked.y, inked.width, inked.height);
      cairo_clip(cairo);
      if (const std::optional<std::uint32_t> colour = raster.uniform()) {
        const double alpha = (*colour >> 24) / 255.0;
        // The colour is premultiplied, while cairo expects plain channels here, so alpha is
        // divided out. For 0x80400000, red is 64 / 128 = 0.5 at an alpha of about 0.5. Zero alpha
        // would divide by zero.
        const auto channel = [&](int shift) {
          return alpha > 0 ? (*colour >> shift & 255) / 255.0 / alpha : 0;
        };
        cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
      } else {
        cairo_set_source_surface(cairo, raster.view().get(), inked.x, inked.y);
      }
      cairo_paint(cairo);
      // Lifts the clip, which would otherwise cut off the next sprite or margin.
      cairo_restore(cairo);
    }
  }
  // The painter and SDL use this memory without cairo's surface, so the drawing must have reached
  // it.
  cairo_surface_flush(surface.get());
}

}  // namespace platform::desktop
