#pragma once

#include "level/kind.h"

namespace level {

// Its last frame ends the level.
struct LevelExit {
  enum class Form {
    Tap,     // frame 2 shows once `flags` are set; there a tap on "mc" plays it
    Item,    // an item target whose flag is the one in `flags`
    Driven,  // an action plays it when `flags` are set
  };

  Form form;
  Flags flags;
  int last;

  Stages stages(const Spelling&) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  void check(KindCheck&) const {}
  // The tapped form's handle stands only on frame 2, where the check of its trigger looks for it.
  Parts parts() const { return {}; }
};

}  // namespace level
