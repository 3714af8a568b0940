#pragma once

#include "level/kind.h"
#include "level/sounds.h"

namespace level {

// Opens the address in a setting, after the sound if it has one.
struct PromoLink {
  std::string setting;
  std::optional<Sound> sound = {};

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck&) const {}
  Parts parts() const { return {}; }
};

}  // namespace level
