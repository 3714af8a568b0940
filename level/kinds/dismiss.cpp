/*
 * Moves the whole panel, not the tapped part, to `away`, keeping its horizontal position and
 * saving nothing.
 */
#include "level/kinds/dismiss.h"

#include "level/room_clip.h"

namespace level {

void Dismiss::layOut(RoomClip& room, std::span<const ClipStage>) const {
  room.onPart(platform::Pointer::Tap, 1, [&room](const platform::Clip& part) {
    if (part.name() != "btn") return;
    platform::Clip& panel = room.clip();
    panel.setPosition({panel.position().x, away});
  });
}

}  // namespace level
