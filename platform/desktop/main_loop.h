#pragma once

#include <chrono>
#include <optional>

#include "platform/desktop/curl_network.h"
#include "platform/desktop/window_painter.h"
#include "platform/runtime.h"

namespace platform::desktop {

// Drives a runtime with real time and a window's events, and sleeps while nothing changes.
class MainLoop {
 public:
  // `surround` fills the window's margins (WindowPainter).
  MainLoop(Runtime& runtime, Window& window, CurlNetwork& network, DrawingPtr surround = nullptr);

  // Shows the stage as it stands, sleeps until there is something to do, and does it.
  void turn();
  // Ends the sleep. Any thread may call it.
  static void wake();

 private:
  Millis realTime() const;
  void catchUp();
  // Returns when it must be called again at the latest.
  std::optional<Millis> refresh();
  void show();
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void handle(const SDL_MouseButtonEvent& event);
  void setActive(bool active);
  // The press under way will never be released.
  void cancelPress();

  Runtime& runtime_;
  Window& window_;
  CurlNetwork& network_;
  WindowPainter painter_;
  std::chrono::steady_clock::time_point start_;  // when the stage's clock stood at 0
  Millis nextFrame_ = 0;                         // no frame is shown before this
  int framesHeld_ = 0;                           // in a row, for delays that were about to end
  bool exposed_ = false;                         // the window has lost its picture
  bool active_ = true;
  bool buttonDown_ = false;
};

}  // namespace platform::desktop
