#pragma once

#include <functional>

#include "platform/desktop/stage_fit.h"
#include "platform/desktop/window.h"
#include "platform/paint/painter.h"

namespace platform::desktop {

// Keeps a window's picture of the stage, fitted as StageFit says, with `surround` in the margins. Where SDL
// allows, it paints straight into the window's pixels, so that no second image of the whole window is kept
// and copied.
class WindowPainter {
 public:
  // `surround` is drawn in the stage's units, reaching past its edges; without one the margins are plain.
  explicit WindowPainter(Window& window, DrawingPtr surround = nullptr);

  // Returns whether anything was shown. `whole` shows all of it again, as after the window was covered.
  // `ready` runs between the painting and the showing of a change, which waits for it.
  bool show(const Stage& stage, bool whole = false, const std::function<void()>& ready = {});
  void lookAhead(const Stage& stage) { painter_.lookAhead(stage); }
  // Whether it must paint again soon, though nothing moves.
  bool sharpening() const { return painter_.sharpening(); }

 private:
  // The window's own pixels, or else an image of the window's size that is kept here.
  paint::PixelView target();
  void paintMargins(const paint::PixelView& pixels, const StageFit& fit) const;

  Window& window_;
  DrawingPtr surround_;
  paint::Surface own_;
  paint::PixelView painted_{};  // what was last fitted and painted into
  paint::Painter painter_;
};

}  // namespace platform::desktop
