#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/paint/raster_cache.h"

namespace platform::paint {

// Pixels that another owner keeps, 32 bits a pixel, 0x00RRGGBB.
struct PixelView {
  unsigned char* data;
  int width;
  int height;
  int stride;  // bytes from one row to the next
};

// Keeps one image of the stage up to date, repainting only what has changed.
class Painter {
 public:
  Painter(int width, int height) { resize(width, height); }

  // The stage is stretched to this size.
  void resize(int width, int height);
  // Paints into those pixels from now on, whole at first. They must stay until the next call or resize.
  void paintInto(const PixelView& pixels);
  // Returns the boxes of the image that changed; none while the stage is still.
  std::vector<PixelBox> paint(const Stage& stage);
  // Starts drawing what the stage expects to show next, if that has changed.
  void lookAhead(const Stage& stage);

  // Whether a picture shown enlarged is still to be drawn sharp at its size: paint again soon.
  bool sharpening() const { return sharpening_; }

  // 32 bits a pixel, 0x00RRGGBB.
  cairo_surface_t* image() const { return image_.get(); }
  // Throws std::runtime_error.
  void writePng(const std::filesystem::path& file) const;

 private:
  struct Layer {
    std::shared_ptr<const Raster> raster;
    Matrix matrix;  // from the raster's pixels to the image's
    double opacity;
    Rect box;     // the whole pixels that it may touch
    bool padded;  // drawn at less than full detail and without a rim, so its edge pixels stretch to the box

    bool operator==(const Layer&) const = default;
  };

  void setSize(int width, int height);
  std::vector<Layer> layersOf(const Stage& stage);
  Region changedArea(const std::vector<Layer>& layers) const;
  void repaint(const PixelBox& box) const;

  RasterCache cache_;
  Surface image_;
  Rect screen_;
  std::optional<std::vector<Layer>> painted_;
  std::vector<DrawingPtr> expected_;
  std::vector<std::pair<std::size_t, Matrix>> enlarged_;  // the enlarged pictures of the last paint
  bool sharpening_ = false;
};

}  // namespace platform::paint
