#include "platform/paint/raster.h"

#include <librsvg/rsvg.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace platform::paint {
namespace {

using Document = std::unique_ptr<RsvgHandle, Releaser<g_object_unref>>;

// librsvg makes scratch surfaces as large as the outer viewport, so that is kept to what is drawn. The
// inner one gives percentages the stage's size.
Document parse(const Picture& picture, const Matrix& matrix, double width, double height) {
  const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Lato" width=")" +
                           svgNumber(width) + R"(" height=")" + svgNumber(height) + R"("><g transform=")" +
                           svgTransform(matrix) + R"("><svg width="800" height="480" overflow="visible">)" +
                           picture.markup() + "</svg></g></svg>";
  return Document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
}

Surface wrap(std::uint32_t* pixels, cairo_format_t format, int width, int height) {
  return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), format, width,
                                                     height, width * 4));
}

// How much less a map scales along each axis of its result than along the other: at most 1, and not absurd.
Point unevenness(const Matrix& matrix) {
  const double ratio = std::hypot(matrix.a, matrix.c) / std::hypot(matrix.b, matrix.d);
  if (std::abs(ratio - 1) < 1e-6) return {1, 1};
  return {std::clamp(ratio, 0.1, 1.0), std::clamp(1 / ratio, 0.1, 1.0)};
}

// A box blur along `lines` lines of `length` values each.
void blur(std::vector<int>& values, int lines, int lineStep, int length, int step, int radius) {
  std::vector<int> sums(length + 1);
  for (int line = 0; line < lines; ++line) {
    int* first = values.data() + line * lineStep;
    for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + first[i * step];
    for (int i = 0; i < length; ++i) {
      first[i * step] =
          (sums[std::min(length, i + radius + 1)] - sums[std::max(0, i - radius)]) / (2 * radius + 1);
    }
  }
}

}  // namespace

PixelBox pixelsAround(const Rect& rect) {
  if (rect.empty()) return {};
  constexpr double slack = 1e-6;  // rounding noise must not add a row
  const auto pixel = [](double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); };
  const int left = pixel(std::floor(rect.x + slack));
  const int top = pixel(std::floor(rect.y + slack));
  return {left, top, pixel(std::ceil(rect.right() - slack)) - left,
          pixel(std::ceil(rect.bottom() - slack)) - top};
}

Rect asRect(const PixelBox& box) {
  return {1.0 * box.x, 1.0 * box.y, 1.0 * box.width, 1.0 * box.height};
}

PixelBox band(const PixelBox& box, int index, int count) {
  const int top = box.y + box.height * index / count;
  return {box.x, top, box.width, box.y + box.height * (index + 1) / count - top};
}

Rect inkBox(const Picture& picture) {
  const Document document = parse(picture, {}, 1, 1);
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  if (document)
    rsvg_handle_get_geometry_for_layer(document.get(), nullptr, &viewport, &ink, nullptr, nullptr);
  return {ink.x, ink.y, ink.width, ink.height};
}

Raster::Raster(const PixelBox& box) : box_(box), pixels_(mapPixels(pixelCount())) {}

// Unlike the heap, a mapping keeps pages that nothing draws on out of resident memory, and gives all back.
Raster::Pixels Raster::mapPixels(std::size_t count) {
  const std::size_t bytes = count * 4 + 4;
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return Pixels(static_cast<std::uint32_t*>(pages), Unmap{bytes});
}

void Raster::Unmap::operator()(std::uint32_t* pixels) const {
  ::munmap(pixels, bytes);
}

void Raster::drawRows(const Picture& picture, const Matrix& toScreen, int firstRow, int rows) {
  const Matrix toRows = Matrix::translation({-1.0 * box_.x, -1.0 * (box_.y + firstRow)}) * toScreen;
  // librsvg misplaces text that is stretched unevenly. So it draws at an even scale, and the surface
  // squeezes.
  const Point squeeze = unevenness(toScreen);
  const double width = std::ceil(box_.width / squeeze.x);
  const double height = std::ceil(rows / squeeze.y);
  const Document document =
      parse(picture, Matrix::scaling(1 / squeeze.x, 1 / squeeze.y) * toRows, width, height);
  if (!document) return;
  const Surface surface = wrap(pixels_.get() + firstRow * box_.width, CAIRO_FORMAT_ARGB32, box_.width, rows);
  cairo_surface_set_device_scale(surface.get(), squeeze.x, squeeze.y);
  const Context context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(document.get(), context.get(), &viewport, nullptr);
}

void Raster::finish(const std::optional<Glow>& glow, int radius) {
  if (glow) addHalo(*glow, radius);
  shrinkToInk();
  const std::span pixels(pixels_.get(), pixelCount());
  opaque_ = std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
  // A flat ground or shade is as large as the screen, and one pixel says it all.
  if (pixels.size() > 1 &&
      std::ranges::all_of(pixels, [&](std::uint32_t pixel) { return pixel == pixels[0]; })) {
    uniform_ = pixels[0];
    pixels_.reset();
  }
}

// librsvg counts the origin in the ink of a shape that is only stroked, so that a thin line far from it
// can come out nearly as large as the screen. What stays transparent around the ink is given back, all but
// the rim.
void Raster::shrinkToInk() {
  const int width = box_.width;
  int top = box_.height;
  int bottom = -1;
  int left = width;
  int right = -1;
  for (int y = 0; y < box_.height; ++y) {
    const std::uint32_t* row = pixels_.get() + static_cast<std::size_t>(y) * width;
    const int first =
        static_cast<int>(std::find_if(row, row + width, [](std::uint32_t p) { return p; }) - row);
    if (first == width) continue;
    int last = width - 1;
    while (row[last] == 0) --last;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (bottom < 0) return;
  PixelBox ink{std::max(0, left - 1), std::max(0, top - 1), 0, 0};
  ink.width = std::min(width, right + 2) - ink.x;
  ink.height = std::min(box_.height, bottom + 2) - ink.y;
  if (2 * static_cast<std::size_t>(ink.width) * ink.height > pixelCount()) return;
  Pixels kept = mapPixels(static_cast<std::size_t>(ink.width) * ink.height);
  for (int y = 0; y < ink.height; ++y) {
    std::copy_n(pixels_.get() + static_cast<std::size_t>(ink.y + y) * width + ink.x, ink.width,
                kept.get() + static_cast<std::size_t>(y) * ink.width);
  }
  pixels_ = std::move(kept);
  box_ = {box_.x + ink.x, box_.y + ink.y, ink.width, ink.height};
}

Surface Raster::view() const {
  return wrap(pixels_.get(), opaque_ ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, box_.width, box_.height);
}

void Raster::addHalo(const Glow& glow, int radius) {
  const std::span pixels(pixels_.get(), pixelCount());
  std::vector<int> halo(pixels.size());
  std::ranges::transform(pixels, halo.begin(),
                         [](std::uint32_t pixel) { return static_cast<int>(pixel >> 24); });
  for (int pass = 0; pass < glow.quality; ++pass) {
    blur(halo, box_.height, box_.width, box_.width, 1, radius);
    blur(halo, box_.width, 1, box_.height, box_.width, radius);
  }
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t white = std::min(255, halo[i] * glow.strength) * (255 - (pixels[i] >> 24)) / 255;
    pixels[i] += white * 0x01010101;
  }
}

}  // namespace platform::paint
