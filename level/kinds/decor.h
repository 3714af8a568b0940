#pragma once

#include "level/kind.h"

namespace level {

// Shows the hand cursor and plays its frames, if it has any: without end, or `loops` times each time its
// view is shown, then resting on its first frame. A view in which one plays without end never rests.
struct Decor {
  int loops = 0;  // 0: without end

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck& check) const;
  Parts parts() const { return {}; }
};

}  // namespace level
