#pragma once

#include "level/kind.h"

namespace level {

// A clip that holds pickups "object<n>" and does nothing else: no input, no flag, no sound. Like every
// pickup, each one taken stays away on later showings.
struct PickupHolder {
  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  // It holds one at least.
  void check(KindCheck& check) const;
  Parts parts() const { return {}; }
};

}  // namespace level
