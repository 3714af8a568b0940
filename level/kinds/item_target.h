#pragma once

#include "level/kind.h"

namespace level {

// Takes an item on its hit area ("hit1" to "hit4"), through the rule that sets `flag`.
struct ItemTarget {
  Flag flag;
  int last = 5;
  std::optional<Hint> hint = {};
  Actions then = {};
  Actions played = {};  // only when it plays, not when shown again done

  Stages stages(const Spelling&) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  // Its hit areas and its hint are those of its trigger, which every check of a stage looks at.
  void check(KindCheck&) const {}
  Parts parts() const { return {}; }
};

}  // namespace level
