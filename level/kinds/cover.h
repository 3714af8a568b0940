#pragma once

#include "level/kind.h"

namespace level {

// Hides scene links of its view until its button "btn" is tapped, and then itself. It has no stages.
struct Cover {
  Flag flag;
  std::vector<std::string> links;

  Stages stages(const Spelling&) const { return {}; }
  void layOut(RoomClip& room, std::span<const ClipStage>) const;
  void check(KindCheck& check) const;
  Parts parts() const { return {.touched = {"btn"}}; }
};

}  // namespace level
