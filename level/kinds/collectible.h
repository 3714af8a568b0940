#pragma once

#include "level/kind.h"

namespace level {

// Finds "pt1", "pt2".. that lie on the frame where the stages before it end, each with its flag. A tap on
// one not yet made sets its flag and saves the game at once, hides it, and flies its picture (that of the
// item `picture`, which never enters the inventory) to the counter. One made stays hidden on every
// later showing, in every clip that holds it.
struct Collectible {
  Flags finds;
  int picture;
  std::string counter = "bug";

  Stages stages(const Spelling&) const { return {{.trigger = trigger::Outside{}, .last = 1, .stays = true}}; }
  void layOut(RoomClip& room, std::span<const ClipStage> own) const;
  // Its flags are declared, and the picture is an item.
  void check(KindCheck& check) const;
  Parts parts() const;

  static std::string find(int number) { return "pt" + std::to_string(number); }
};

}  // namespace level
