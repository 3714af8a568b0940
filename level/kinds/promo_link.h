#pragma once

#include "level/kind.h"

namespace level {

// Opens the address in a setting.
struct PromoLink {
  std::string setting;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck&) const {}
  Parts parts() const { return {}; }
};

}  // namespace level
