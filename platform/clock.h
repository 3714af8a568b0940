#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/easing.h"
#include "platform/owner.h"

namespace platform {

using Millis = std::int64_t;
using Callback = std::function<void()>;

// Delays, intervals and tweens. It reads no real time: the stage moves it on.
class Clock {
 public:
  Millis now() const { return now_; }

  // Never runs inside the call. Delays that fall due together run in the order they were set.
  void after(const Owner& owner, Millis delay, Callback action);
  void every(const Owner& owner, Millis period, Callback action);
  // Calls `step` with the eased progress whenever time has moved, last with 1, and then `done`.
  void tween(const Owner& owner, Millis duration, std::function<void(double)> step, Callback done = {},
             Easing easing = Easing::Out);

  std::optional<Millis> nextDue() const;
  // Of the delays that run once: a repeating one, such as a clock's second, never lets time settle.
  std::optional<Millis> nextOnce() const;
  bool tweening() const;

 private:
  friend class Stage;

  struct Delay {
    Owner::Token owner;
    Callback action;
    Millis period = 0;  // 0 runs once
  };
  struct Tween {
    Owner::Token owner;
    Millis start;
    Millis duration;
    Easing easing;
    std::function<void(double)> step;
  };

  void runNextDelay();
  void stepTweens();
  bool running(const Tween& tween) const;

  Millis now_ = 0;
  std::multimap<Millis, Delay> delays_;
  std::vector<Tween> tweens_;
};

}  // namespace platform
