#include "platform/paint/painter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace platform::paint {
namespace {

constexpr int mostBoxes = 12;
// A large box is shared out in bands of rows, one to each thread.
constexpr int mostBands = 4;
constexpr int pixelsPerBand = 256 * 1024;

// A picture that has only moved lands on whole pixels, where it stays sharp and is quick to copy.
Matrix snapped(const Matrix& m) {
  const bool onlyMoved = std::abs(m.a - 1) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d - 1) < 1e-6;
  return onlyMoved ? Matrix::translation({std::round(m.e), std::round(m.f)}) : m;
}

// Shown larger than the art draws it, so that its raster at rest would blur.
bool enlarged(const Sprite& sprite) {
  const auto area = [](const Matrix& m) { return std::abs(m.a * m.d - m.b * m.c); };
  return area(sprite.matrix) > 1.2 * area(sprite.rest);
}

void clipTo(cairo_t* context, const Rect& box) {
  cairo_rectangle(context, box.x, box.y, box.width, box.height);
  cairo_clip(context);
}

// A uniform raster's box, in its own pixels, of that premultiplied colour.
void fill(cairo_t* context, const PixelBox& box, std::uint32_t colour, double opacity) {
  const double alpha = (colour >> 24) / 255.0;
  if (alpha == 0) return;
  const auto channel = [&](int shift) { return (colour >> shift & 255) / 255.0 / alpha; };
  cairo_set_source_rgba(context, channel(16), channel(8), channel(0), alpha * opacity);
  cairo_rectangle(context, 0, 0, box.width, box.height);
  cairo_fill(context);
}

}  // namespace

void Painter::resize(int width, int height) {
  setSize(width, height);
  image_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
}

void Painter::paintInto(const PixelView& pixels) {
  cairo_surface_t* image = image_.get();
  if (cairo_image_surface_get_data(image) == pixels.data &&
      cairo_image_surface_get_stride(image) == pixels.stride &&
      cairo_image_surface_get_width(image) == pixels.width &&
      cairo_image_surface_get_height(image) == pixels.height)
    return;
  if (screen_.width != pixels.width || screen_.height != pixels.height) setSize(pixels.width, pixels.height);
  image_.reset(cairo_image_surface_create_for_data(pixels.data, CAIRO_FORMAT_RGB24, pixels.width,
                                                   pixels.height, pixels.stride));
  painted_.reset();
}

void Painter::setSize(int width, int height) {
  cache_.resize(width, height);
  screen_ = {0, 0, 1.0 * width, 1.0 * height};
  painted_.reset();
  expected_.clear();
}

std::vector<PixelBox> Painter::paint(const Stage& stage) {
  std::vector<Layer> layers = layersOf(stage);
  const Region changed = changedArea(layers);
  painted_ = std::move(layers);
  if (!cairo_region_is_empty(changed.get())) cache_.trim();

  const int count = cairo_region_num_rectangles(changed.get());
  std::vector<PixelBox> boxes(count > mostBoxes ? 1 : count);
  for (int i = 0; i < std::ssize(boxes); ++i) cairo_region_get_rectangle(changed.get(), i, &boxes[i]);
  if (count > mostBoxes) cairo_region_get_extents(changed.get(), boxes.data());
  cairo_surface_flush(image_.get());
  for (const PixelBox& box : boxes) {
    const int bands = std::clamp(box.width * box.height / pixelsPerBand, 1, mostBands);
    std::vector<std::jthread> helpers;
    for (int i = 1; i < bands; ++i)
      helpers.emplace_back([this, &box, bands, i] { repaint(band(box, i, bands)); });
    repaint(band(box, 0, bands));
  }
  cairo_surface_mark_dirty(image_.get());
  return boxes;
}

void Painter::lookAhead(const Stage& stage) {
  if (stage.expected() == expected_) return;
  expected_ = stage.expected();
  // What each drawing shows first comes before what any shows later.
  std::vector<Sprite> sprites;
  std::vector<Sprite> later;
  for (const DrawingPtr& drawing : expected_) {
    PossibleSprites possible = possibleSprites(*drawing);
    std::ranges::move(possible.resting, std::back_inserter(sprites));
    std::ranges::move(possible.others, std::back_inserter(later));
  }
  std::ranges::move(later, std::back_inserter(sprites));
  cache_.prepare(sprites);
}

void Painter::writePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(image_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::vector<Painter::Layer> Painter::layersOf(const Stage& stage) {
  std::vector<Sprite> sprites = visibleSprites(stage);
  std::erase_if(
      sprites, [](const Sprite& sprite) { return !sprite.rest.invertible() || !sprite.matrix.invertible(); });
  const auto rasters = cache_.fetch(sprites);
  const Matrix& toScreen = cache_.toScreen();
  std::vector<Layer> layers;
  std::vector<std::pair<std::size_t, Matrix>> enlarged;
  sharpening_ = false;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    if (!rasters[i]) continue;
    Sprite sprite = sprites[i];
    std::shared_ptr<const Raster> raster = rasters[i];
    // An enlarged picture is shown from its raster at rest while it moves. Once it stands still it is
    // drawn again where it stands, only the part in sight and at the size shown, and meanwhile the
    // raster at rest stands in for it.
    if (paint::enlarged(sprite)) {
      // Instances of one drawing share its id, so each is known by where it stands too.
      const std::pair<std::size_t, Matrix> placed{sprite.picture->id(), sprite.matrix};
      const bool still = std::ranges::find(enlarged_, placed) != enlarged_.end();
      enlarged.push_back(placed);
      Sprite sharp = sprite;
      sharp.rest = sprite.matrix;
      if (const auto drawn = still ? cache_.ifReady(sharp) : nullptr) {
        raster = drawn;
        sprite = sharp;
      } else {
        sharpening_ = true;
      }
    }
    const Rect atRest = asRect(raster->box());
    const Matrix moved = snapped(toScreen * sprite.matrix * cache_.drawnAt(sprite).inverse());
    const Rect box = asRect(pixelsAround(moved.map(atRest).intersection(toScreen.map(sprite.window))));
    if (!box.empty())
      layers.push_back({raster, moved * Matrix::translation({atRest.x, atRest.y}), sprite.opacity, box,
                        sprite.detail < 1});
  }
  enlarged_ = std::move(enlarged);
  return layers;
}

// Pairs off the layers that are in both lists in the same order; all others have changed.
Region Painter::changedArea(const std::vector<Layer>& layers) const {
  Region changed(cairo_region_create());
  const auto mark = [&](const Rect& area) {
    const PixelBox box = pixelsAround(area);
    cairo_region_union_rectangle(changed.get(), &box);
  };
  if (!painted_) {
    mark(screen_);
    return changed;
  }
  auto old = painted_->begin();
  for (const Layer& layer : layers) {
    const auto match = std::find(old, painted_->end(), layer);
    if (match == painted_->end()) {
      mark(layer.box);
      continue;
    }
    for (; old != match; ++old) mark(old->box);
    ++old;
  }
  for (; old != painted_->end(); ++old) mark(old->box);
  return changed;
}

void Painter::repaint(const PixelBox& box) const {
  // The image's rows of the box, through a surface of this thread's own.
  unsigned char* pixels = cairo_image_surface_get_data(image_.get());
  const int stride = cairo_image_surface_get_stride(image_.get());
  const Surface rows(cairo_image_surface_create_for_data(pixels + box.y * stride, CAIRO_FORMAT_RGB24,
                                                         cairo_image_surface_get_width(image_.get()),
                                                         box.height, stride));
  cairo_surface_set_device_offset(rows.get(), 0, -box.y);
  const Rect area = asRect(box);
  const Context owned(cairo_create(rows.get()));
  cairo_t* context = owned.get();
  clipTo(context, area);

  // Nothing shows from under the topmost layer that hides the whole box.
  const auto hiding = std::find_if(painted_->rbegin(), painted_->rend(), [&](const Layer& layer) {
    const bool upright = layer.matrix == Matrix::translation({layer.matrix.e, layer.matrix.f});
    return layer.raster->opaque() && layer.opacity >= 1 && upright && layer.box.intersection(area) == area;
  });
  if (hiding == painted_->rend()) cairo_paint(context);
  for (auto layer = hiding == painted_->rend() ? painted_->begin() : hiding.base() - 1;
       layer != painted_->end(); ++layer) {
    if (layer->box.intersection(area).empty()) continue;
    const Matrix& m = layer->matrix;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_save(context);
    clipTo(context, layer->box);
    cairo_set_matrix(context, &matrix);
    if (const std::optional<std::uint32_t> colour = layer->raster->uniform()) {
      fill(context, layer->raster->box(), *colour, layer->opacity);
    } else {
      const Surface source = layer->raster->view();
      cairo_set_source_surface(context, source.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
      if (layer->padded) cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
      cairo_paint_with_alpha(context, layer->opacity);
    }
    cairo_restore(context);
  }
}

}  // namespace platform::paint
