/*
 * Hides the finds already made whenever the resting frame is shown, and on a tap records a new one
 * before sending its picture to the counter. The flags alone decide what is visible.
 */
#include "level/kinds/collectible.h"

#include "level/data.h"
#include "level/kind_check.h"
#include "level/kinds/collect_counter.h"
#include "level/level_art.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

void Collectible::layOut(RoomClip& room, std::span<const ClipStage> own) const {
  const int rest = own.front().rest;
  room.onFrame(rest, [this, &room] {
    for (std::size_t index = 0; index < finds.size(); ++index) {
      Clip* found = room.clip().child(find(static_cast<int>(index) + 1));
      if (!found) continue;
      found->visible = !room.data()[finds[index]];
      found->handCursor = true;
    }
  });
  room.onPart(Pointer::Tap, rest, [this, &room](Clip& found) {
    const std::optional<int> number = numberAfter("pt", found.name());
    // The range test comes before the lookup: of three finds, "pt3" reads index 2 and "pt4" is
    // ignored.
    if (!number || *number < 1 || *number > std::ssize(finds) || room.data()[finds[*number - 1]]) return;
    room.sound(Sound::Pickup);
    // The flag must be set before the flight starts, because the counter subtracts pictures still
    // in flight from the flags set.
    room.data().set(finds[*number - 1]);
    room.data().markSaved();
    found.visible = false;
    CollectCounter::send(room, counter, room.room().art().items.at(picture));
  });
}

void Collectible::check(KindCheck& check) const {
  check.requireDeclared({finds});
  check.requirePicture(picture);
}

Parts Collectible::parts() const {
  Parts parts;
  for (int number = 1; number <= std::ssize(finds); ++number) parts.touched.push_back(find(number));
  return parts;
}

}  // namespace level
