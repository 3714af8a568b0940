#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/clip.h"
#include "platform/paint/surface.h"

namespace platform::paint {

// The smallest box of whole pixels around a rectangle.
PixelBox pixelsAround(const Rect& rect);
Rect asRect(const PixelBox& box);
// Band `index` of `count` bands of rows, as even as whole rows allow, that make up the box.
PixelBox band(const PixelBox& box, int index, int count);

// The box around all that a picture paints, in its own units.
Rect inkBox(const Picture& picture);

// A picture as premultiplied pixels.
class Raster {
 public:
  // Transparent, and covering `box` of the screen.
  explicit Raster(const PixelBox& box);

  // Several threads may draw different rows at once.
  void drawRows(const Picture& picture, const Matrix& toScreen, int firstRow, int rows);
  // Makes it ready for use. `radius` is the glow's blur in pixels.
  void finish(const std::optional<Glow>& glow, int radius);

  const PixelBox& box() const { return box_; }
  bool opaque() const { return opaque_; }
  // The one premultiplied pixel of a raster that is all one colour, which keeps no others.
  std::optional<std::uint32_t> uniform() const { return uniform_; }
  // What its pixels take up.
  std::size_t bytes() const { return uniform_ ? sizeof(*uniform_) : pixelCount() * 4; }
  // A surface of its own over the pixels, so that threads that read them at once share no cairo object.
  // Not for a uniform raster.
  Surface view() const;

 private:
  struct Unmap {
    std::size_t bytes;
    void operator()(std::uint32_t* pixels) const;
  };
  using Pixels = std::unique_ptr<std::uint32_t[], Unmap>;

  static Pixels mapPixels(std::size_t count);
  std::size_t pixelCount() const { return static_cast<std::size_t>(box_.width) * box_.height; }
  void addHalo(const Glow& glow, int radius);
  void shrinkToInk();

  PixelBox box_;
  Pixels pixels_;
  bool opaque_ = false;
  std::optional<std::uint32_t> uniform_;
};

}  // namespace platform::paint
