#pragma once

#include "level/kind.h"
#include "level/shared_values.h"

namespace level {

// One of several switches that keep one order between them, in a step counter that the level shares
// unsaved (declared in its `.shared`, so it starts at 1 on each entry to play) and that leaving a view
// keeps. Shown with all of `power` set, the switch stands on frame 2, where a tap on its "mc" is accepted
// while the counter is one of `accepts`: the counter goes on by one, the handle sounds, a latching switch
// turns to frame 3, and it does `then`. Any other tap sets the counter back to 1 without a sound. Without
// power it stays dark on frame 1. Shown powered with `done` set, it does `then` at once, so a last switch
// that leads away is never seen again once it has.
struct SharedSequenceLock {
  static Shared<int> steps() { return {"aa", 1}; }

  Flags power;
  std::vector<int> accepts;
  bool latches = false;
  Actions then = {};
  Flags done = {};
  Shared<int> counter = steps();

  Stages stages(const Spelling&) const {
    return {{.trigger = trigger::Outside{}, .done = power, .last = 2, .input = InputOff{}}};
  }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  // Its counter is shared, and its power and its actions are declared.
  void check(KindCheck& check) const;
  Parts parts() const { return {.frames = latches ? 3 : 0}; }
};

}  // namespace level
