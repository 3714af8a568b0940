#pragma once

#include "level/kind.h"

namespace level {

// A scene's button of a close-up, hidden for the whole visit when the scene is entered with `when` holding:
// the close-up has served its purpose. A change during the visit shows on the next.
struct HotSpotHide {
  Condition when;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck& check) const;
  Parts parts() const { return {}; }
};

}  // namespace level
