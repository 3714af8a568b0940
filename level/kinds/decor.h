#pragma once

#include "level/kind.h"

namespace level {

// Shows the hand cursor and loops its frames, if it has any. A view in which one loops never rests.
struct Decor {
  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck&) const {}
  Parts parts() const { return {}; }
};

}  // namespace level
