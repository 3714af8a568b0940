#include "platform/desktop/window_painter.h"

namespace platform::desktop {

WindowPainter::WindowPainter(Window& window)
    : window_(window), area_(window.area()), painter_(area_.width, area_.height) {}

bool WindowPainter::show(const Stage& stage, bool whole) {
  const std::optional<paint::PixelView> pixels = window_.pixels();
  const paint::PixelBox area = window_.area();
  if (pixels) {
    painter_.paintInto(*pixels);
  } else if (area.width != area_.width || area.height != area_.height) {
    painter_.resize(area.width, area.height);
  }
  area_ = area;
  std::vector<paint::PixelBox> boxes = painter_.paint(stage);
  if (whole) boxes = {area_};
  if (pixels) {
    window_.present(boxes);
  } else {
    window_.present(painter_.image(), boxes);
  }
  return !boxes.empty();
}

}  // namespace platform::desktop
