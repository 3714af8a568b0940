#pragma once

#include "level/kind.h"

namespace level {

// A handle "mc" that, once `needs` are met, plays and then does `starts`, once for good.
struct Switch {
  Flag flag;
  Condition needs = {};
  int last = 5;
  Actions starts = {};

  Stages stages(const Spelling&) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  void check(KindCheck&) const {}
  Parts parts() const { return {.touched = {"mc"}}; }
};

}  // namespace level
