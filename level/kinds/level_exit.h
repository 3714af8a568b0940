#pragma once

#include "level/kind.h"

namespace level {

// Its last frame ends the level, or does `then` instead: `complete()` for a level that shows its score.
struct LevelExit {
  enum class Form {
    Tap,     // frame 2 shows once `flags` are set; there a tap on "mc" plays it
    Item,    // an item target whose flag is the one in `flags`
    Driven,  // an action plays it when `flags` are set
    Shown,   // it plays each time it is shown with `flags` set, so a game continued there sees it again
  };

  Form form;
  Flags flags;
  int last;
  std::optional<Hint> hint = {};  // of the item form
  Actions then = {finish()};

  Stages stages(const Spelling&) const;
  void layOut(RoomClip&, std::span<const ClipStage>) const {}
  void check(KindCheck&) const {}
  // The tapped form's handle stands only on frame 2, where the check of its trigger looks for it.
  Parts parts() const { return {}; }
};

}  // namespace level
