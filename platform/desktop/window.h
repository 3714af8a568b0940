#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/clock.h"
#include "platform/geometry.h"
#include "platform/paint/painter.h"

namespace platform::desktop {

// A resizable window that shows an image. With SDL_VIDEODRIVER=dummy it needs no display.
class Window {
 public:
  // Throws std::runtime_error.
  Window(const char* title, int width, int height);

  // The whole window in real pixels.
  paint::PixelBox area() const;
  // The window's own pixels, if they can be painted straight into. SDL makes them anew as the size changes.
  std::optional<paint::PixelView> pixels() const;
  // Shows those boxes of the window's own pixels.
  void present(std::span<const paint::PixelBox> boxes);
  // Shows those boxes of an image that is as large as the area.
  void present(cairo_surface_t* image, std::span<const paint::PixelBox> boxes);

  // From the coordinates of a mouse event, through the same fit as the picture (StageFit).
  Point toStage(int x, int y) const;
  // Of the display that it is on.
  Millis refreshPeriod() const;
  bool minimized() const;
  void showHand(bool hand);
  void setIcon(const std::filesystem::path& png);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  SDL_Surface& surface() const;

  Video video_;
  std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>> window_;
  std::unique_ptr<SDL_Cursor, Releaser<SDL_FreeCursor>> hand_;
};

}  // namespace platform::desktop
