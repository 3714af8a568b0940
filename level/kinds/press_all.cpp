/*
 * Takes taps on numbered buttons on the frame where its own stage rests, and keeps the distinct
 * numbers pressed in a set that the frame and tap handlers share. When that set is as large as
 * `hands`, the flag is set.
 */
#include "level/kinds/press_all.h"

#include <algorithm>
#include <set>

#include "level/kind_check.h"
#include "level/kinds/puzzle/board.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

void PressAll::layOut(RoomClip& room, std::span<const ClipStage> own) const {
  // Needs at least one stage in `own`; stages supplies it.
  const int rest = own.front().rest;
  // The buttons pressed in this showing.
  const auto pressed = std::make_shared<std::set<int>>();
  room.onFrame(rest, [this, &room, pressed] {
    pressed->clear();
    for (const std::string& name : parts().touched) {
      if (Clip* button = room.clip().child(name)) button->handCursor = true;
    }
  });
  room.onPart(Pointer::Tap, rest, [this, &room, pressed](const Clip& button) {
    const std::optional<int> number = partNumber(button, 1, std::ssize(hands));
    if (!number) return;
    room.sound(Sound::Button);
    if (Clip* shown = room.clip().child(hand)) shown->gotoAndStop(hands[*number - 1]);
    // A set ignores repeats: with three buttons, pressing 1, 1, 2 leaves a size of 2, and the flag
    // waits for 3.
    pressed->insert(*number);
    if (std::ssize(*pressed) == std::ssize(hands)) room.data().set(sets);
  });
}

void PressAll::check(KindCheck& check) const {
  check.requireDeclared({sets});
  // The maximum of an empty range is undefined, hence the guard.
  if (!hands.empty()) check.requireFaces(hand, std::ranges::max(hands));
}

Parts PressAll::parts() const {
  return {.touched = numberedParts(1, std::ssize(hands)), .shown = {hand}};
}

}  // namespace level
