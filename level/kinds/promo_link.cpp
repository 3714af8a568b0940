/*
 * Listens on the clip itself, not on a named part, and hands openPage the setting's name.
 */
#include "level/kinds/promo_link.h"

#include "level/room_clip.h"

namespace level {

void PromoLink::layOut(RoomClip& room, std::span<const ClipStage>) const {
  room.clip().on(platform::Pointer::Tap, "homefunc", [this, &room] {
    if (sound) room.sound(*sound);
    room.room().openPage(setting);
  });
}

}  // namespace level
