/*
 * Shows pixels in an SDL window through its window surface. The video member is declared first, so
 * SDL starts before the window and cursor are made and quits after they are destroyed. A picture
 * is either painted straight into the memory that pixels() hands out, or painted into a cairo
 * image that the second present() copies there. Both ways end in the first present(), which puts
 * the boxes on the screen.
 */
#include "platform/desktop/window.h"

#include "platform/desktop/stage_fit.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error(std::string("cannot show a window: ") + SDL_GetError());
}

// The same pixels, not a copy.
SdlSurface view(cairo_surface_t* image) {
  // Cairo's RGB24 has the same layout as XRGB8888: 32 bits a pixel with the top byte unused. The
  // image must outlive the result, which only points at its memory.
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(
      cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
      cairo_image_surface_get_height(image), 32, cairo_image_surface_get_stride(image),
      SDL_PIXELFORMAT_XRGB8888));
}

}  // namespace

Window::Video::Video() {
  // Must be set before SDL_Init, which would otherwise install SDL's handlers. SIGINT and SIGTERM
  // are left to QuitSignals.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  check(SDL_Init(SDL_INIT_VIDEO) == 0);
  SDL_StopTextInput();
  // The image is finished in memory, so a graphics driver would only cost time and memory. Wayland is the
  // exception: SDL has no other way to show pixels there.
  if (SDL_GetCurrentVideoDriver() != std::string_view("wayland"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Window(const char* title, int width, int height) {
  // SDL falls back on this driver where there is no display, and the game would run unseen.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
    throw std::runtime_error("cannot show a window: there is no display");
  window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  check(window_ != nullptr);
  hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

SDL_Surface& Window::surface() const {
  // Fetched on each call, because a resize makes the earlier surface invalid.
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  check(surface != nullptr);
  return *surface;
}

paint::PixelBox Window::area() const {
  return {0, 0, surface().w, surface().h};
}

std::optional<paint::PixelView> Window::pixels() const {
  SDL_Surface& own = surface();
  // Cairo leaves the top byte of each pixel as it finds it, which a surface with alpha would show.
  if (own.format->format != SDL_PIXELFORMAT_XRGB8888 || SDL_MUSTLOCK(&own)) return std::nullopt;
  return paint::PixelView{static_cast<unsigned char*>(own.pixels), own.w, own.h, own.pitch};
}

void Window::present(std::span<const paint::PixelBox> boxes) {
  if (boxes.empty()) return;
  std::vector<SDL_Rect> rects;
  for (const paint::PixelBox& box : boxes) rects.push_back({box.x, box.y, box.width, box.height});
  SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::present(cairo_surface_t* image, std::span<const paint::PixelBox> boxes) {
  const SdlSurface source = view(image);
  for (const paint::PixelBox& box : boxes) {
    SDL_Rect from{box.x, box.y, box.width, box.height};
    // SDL writes the clipped rectangle back into the destination, so it gets a copy of its own.
    // Image and window share coordinates.
    SDL_Rect to = from;
    SDL_BlitSurface(source.get(), &from, &surface(), &to);
  }
  present(boxes);
}

Point Window::toStage(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const paint::PixelBox pixels = area();
  // The half aims at the middle of the unit. In a window 800 units and 1600 pixels wide, x = 10
  // gives 10.5 * 2 = 21, the middle of pixels 20 and 21.
  const Point pixel{(x + 0.5) * pixels.width / width, (y + 0.5) * pixels.height / height};
  return StageFit(pixels.width, pixels.height).toStage(pixel);
}

Millis Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // Whole milliseconds, rounded down: 60 Hz gives 16. SDL reports 0 for an unknown rate, and a
  // failed query leaves the 0 from above, so both count as 60 Hz.
  return 1000 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

bool Window::minimized() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::showHand(bool hand) {
  // The hand may be null if SDL could not make it, and then the default cursor stays.
  SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::setIcon(const std::filesystem::path& png) {
  constexpr int size = 128;
  const paint::Surface picture(cairo_image_surface_create_from_png(png.c_str()));
  // A picture that cannot be read leaves the icon as it was.
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return;
  // The new image starts black and holds no alpha, so transparent parts of the picture come out
  // black. Any shape is stretched to the square.
  const paint::Surface icon(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size));
  const paint::Context context(cairo_create(icon.get()));
  cairo_scale(context.get(), 1.0 * size / cairo_image_surface_get_width(picture.get()),
              1.0 * size / cairo_image_surface_get_height(picture.get()));
  cairo_set_source_surface(context.get(), picture.get(), 0, 0);
  cairo_paint(context.get());
  // SDL reads the memory directly, so cairo must have finished its drawing first. SDL keeps a
  // copy, so both surfaces may go afterwards.
  cairo_surface_flush(icon.get());
  SDL_SetWindowIcon(window_.get(), view(icon.get()).get());
}

}  // namespace platform::desktop
