#pragma once

#include <csignal>
#include <thread>

namespace platform::desktop {

// Makes SIGINT and SIGTERM close the window, so that the last saves are written. SDL's own handler cannot
// wake the main loop when the signal lands on another thread.
class QuitSignals {
 public:
  // Call it before other threads start: they must inherit that the signals are blocked.
  QuitSignals();
  ~QuitSignals();

 private:
  sigset_t signals_{};
  std::jthread waiter_;
};

}  // namespace platform::desktop
