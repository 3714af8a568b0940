#include "level/kinds/promo_link.h"

#include "level/room_clip.h"

namespace level {

void PromoLink::layOut(RoomClip& room, std::span<const ClipStage>) const {
  room.clip().on(platform::Pointer::Tap, "quorvaClick", [this, &room] { room.room().openPage(setting); });
}

}  // namespace level
