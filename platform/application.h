#pragma once

#include <vector>

#include "platform/clock.h"

namespace platform {

// The app's life cycle, and the events that do not go through the display list.
class Application {
 public:
  enum class Event { BackKey, Idle, Present, Deactivate, Activate, NetworkChange };

  explicit Application(Clock& clock) : clock_(clock) {}

  void on(Event event, const Owner& owner, Callback action);
  // Idle is reported after this long without input, and Present at the next input.
  void setIdleThreshold(Millis threshold);
  void quit() { quitting_ = true; }

  // For whoever drives the app.
  void report(Event event);
  void noteInput();
  bool quitting() const { return quitting_; }

 private:
  struct Listener {
    Event event;
    Owner::Token owner;
    Callback action;
  };

  void awaitIdleness();

  Clock& clock_;
  std::vector<Listener> listeners_;
  Millis idleThreshold_ = 0;
  Millis lastInput_ = 0;
  Owner idleWatch_;
  bool idle_ = false;
  bool quitting_ = false;
};

}  // namespace platform
