#pragma once

#include "level/kind.h"

namespace level {

// Buttons "N1".. that each send the hand to a frame of its own. Once every button has been pressed in one
// showing, in any order and with any repeats, the flag is set, and again at each press after. It rests
// where the stages before it end, and its buttons stay live for the whole showing.
struct PressAll {
  std::vector<int> hands;  // the hand's frame for each button
  Flag sets;
  std::string hand = "aro";

  Stages stages(const Spelling&) const { return {{.trigger = trigger::Outside{}, .last = 1, .stays = true}}; }
  void layOut(RoomClip& room, std::span<const ClipStage> own) const;
  // The flag is declared and the hand reaches every frame.
  void check(KindCheck& check) const;
  Parts parts() const;
};

}  // namespace level
