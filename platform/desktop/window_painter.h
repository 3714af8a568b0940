#pragma once

#include "platform/desktop/window.h"
#include "platform/paint/painter.h"

namespace platform::desktop {

// Keeps a window's picture of the stage. Where SDL allows, it paints straight into the window's pixels, so
// that no second image of the whole window is kept and copied.
class WindowPainter {
 public:
  explicit WindowPainter(Window& window);

  // Returns whether anything was shown. `whole` shows all of it again, as after the window was covered.
  bool show(const Stage& stage, bool whole = false);
  void lookAhead(const Stage& stage) { painter_.lookAhead(stage); }

 private:
  Window& window_;
  paint::PixelBox area_;
  paint::Painter painter_;
};

}  // namespace platform::desktop
