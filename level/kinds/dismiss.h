#pragma once

#include "level/kind.h"

namespace level {

// A panel that a tap on its "btn" sends off the stage for the rest of its showing. No flag, no sound:
// shown again, it is there again.
struct Dismiss {
  static constexpr double away = 850;  // its new vertical position, below the stage

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck&) const {}
  Parts parts() const { return {.touched = {"btn"}}; }
};

}  // namespace level
