#pragma once

#include "level/kind.h"

namespace level {

// Has no input, and shows its open state once the watched flags are set. It jumps there unless an action
// plays it; with `keeps`, it plays by itself, once, and notes that in this flag.
struct Reveal {
  Flags watches;
  std::optional<Flag> keeps = {};
  int last = 2;
  Actions then = {};

  Stages stages(const Spelling&) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  void check(KindCheck&) const {}
  Parts parts() const { return {}; }
};

}  // namespace level
