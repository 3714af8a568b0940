/*
 * Compares painted pictures to find clips whose resting frames reach outside the room. In each
 * view, a visible clip that has stages is painted hidden, then as it first stands, then on its
 * resting frames. What differs from the hidden picture is the clip's footprint, and the pixels
 * that a later footprint has beyond the first are counted for each band. All clips of a view share
 * one stage, so each is shown again and sent back to frame 1 before the next one is tested.
 */
#include "tools/playtest/overspill.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

#include "level/check.h"
#include "level/level_art.h"
#include "level/stages.h"
#include "platform/paint/painter.h"
#include "platform/stage.h"

namespace playtest {
namespace {

using platform::Clip;

constexpr int width = static_cast<int>(platform::stageArea.width);
constexpr int height = static_cast<int>(platform::stageArea.height);
// The room's top and right edges in whole pixels. Together with the picture's own edges they bound
// the two bands.
constexpr int topBand = static_cast<int>(level::roomArea.y);
constexpr int inventoryColumn = static_cast<int>(level::roomArea.x + level::roomArea.width);
constexpr int channelSlack = 24;  // a difference of edge smoothing, not of drawing
constexpr int fewestPixels = 40;  // less is a glint or a shadow's fringe

enum class Band { Top, Column };

// The pixels in which two pictures differ.
class Footprint {
 public:
  Footprint(cairo_surface_t* before, cairo_surface_t* after) : pixels_(width * height) {
    // Cairo may still hold back drawing, so both surfaces are flushed before their memory is read
    // directly.
    cairo_surface_flush(before);
    cairo_surface_flush(after);
    // The stride comes in bytes and is divided by 4 to count 32-bit pixels. It is used for both
    // pictures, so they must have the same size and format.
    const int stride = cairo_image_surface_get_stride(before) / 4;
    const auto* one = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(before));
    const auto* other = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(after));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!differ(one[y * stride + x], other[y * stride + x])) continue;
        pixels_[y * width + x] = true;
        if (inRoom(x, y)) ++inRoom_;
      }
    }
  }

  // How many of its pixels lie in the band and not in the other footprint.
  int beyond(const Footprint& other, Band band) const {
    int count = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int pixel = y * width + x;
        // Inside the room bandOf gives nothing, which equals neither band, so those pixels are not
        // counted.
        if (pixels_[pixel] && !other.pixels_[pixel] && bandOf(x, y) == band) ++count;
      }
    }
    return count;
  }

  // A change of light or of the whole scene, which naturally reaches the edges.
  bool wholeScene() const { return inRoom_ * 5 > inventoryColumn * (height - topBand) * 2; }

 private:
  static bool inRoom(int x, int y) { return y >= topBand && x < inventoryColumn; }
  // The top band is tested first, so the corner above the inventory column belongs to it alone and
  // no pixel counts for both.
  static std::optional<Band> bandOf(int x, int y) {
    if (y < topBand) return Band::Top;
    if (x >= inventoryColumn) return Band::Column;
    return std::nullopt;
  }
  // Compares the three colour bytes and skips the top one, which RGB24 leaves unused. Channels 100
  // and 124 still pass as equal, 100 and 125 do not.
  static bool differ(std::uint32_t one, std::uint32_t other) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(int((one >> shift) & 0xff) - int((other >> shift) & 0xff)) > channelSlack) return true;
    }
    return false;
  }

  std::vector<bool> pixels_;
  // Counted while the pictures are compared. wholeScene asks whether it exceeds two fifths of the
  // room: in a room of 100000 pixels, 40001 are enough and 40000 are not.
  int inRoom_ = 0;
};

// A copy of what the painter shows now.
platform::paint::Surface snapshot(platform::paint::Painter& painter, const platform::Stage& stage) {
  // The pixels are copied out, so a picture stays as it was when the same painter paints the next
  // one.
  painter.paint(stage);
  cairo_surface_t* image = painter.image();
  platform::paint::Surface copy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  const platform::paint::Context context(cairo_create(copy.get()));
  cairo_set_source_surface(context.get(), image, 0, 0);
  cairo_paint(context.get());
  return copy;
}

}  // namespace

std::vector<std::string> overspills(platform::ArtLibrary& library, const level::Definition& definition) {
  const level::LevelArt art(library, definition);
  platform::paint::Painter painter(width, height);
  std::vector<std::string> faults;
  for (const level::View& view : definition.views) {
    platform::Stage stage;
    Clip& shown = stage.root().add(art.frames.at(view.label));
    for (const level::PlacedClip& placed : definition.clips) {
      Clip* clip = placed.view == view.label ? shown.find(placed.name) : nullptr;
      const level::Stages stages = level::stagesOf(placed);
      if (!clip || !clip->visible || stages.empty()) continue;
      clip->visible = false;
      const platform::paint::Surface without = snapshot(painter, stage);
      clip->visible = true;
      // The unnamed snapshot lives until the end of this statement, which is long enough because
      // Footprint keeps only the result and not the surface.
      const Footprint first(without.get(), snapshot(painter, stage).get());
      std::set<int> frames;
      // Stages may share frames; the set paints each frame once, in ascending order.
      for (const level::ClipStage& each : stages) frames.insert({each.rest, each.last});
      for (const int frame : frames) {
        // Frame 1 is the one compared against, and frames past the clip's length cannot be shown.
        if (frame <= 1 || frame > clip->length()) continue;
        clip->gotoAndStop(frame);
        const Footprint later(without.get(), snapshot(painter, stage).get());
        // Such a frame would differ in the bands as well, without the clip having outgrown the
        // room.
        if (later.wholeScene()) continue;
        const std::string where = "level " + std::to_string(definition.number) + ", " + view.label + ", " +
                                  placed.name + ": frame " + std::to_string(frame);
        // The bands are judged separately, so one frame can add two lines.
        if (later.beyond(first, Band::Top) >= fewestPixels)
          faults.push_back(where + " draws past the room into the top band");
        if (later.beyond(first, Band::Column) >= fewestPixels)
          faults.push_back(where + " draws past the room under the inventory");
      }
      clip->gotoAndStop(1);
    }
  }
  return faults;
}

}  // namespace playtest
