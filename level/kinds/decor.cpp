#include "level/kinds/decor.h"

#include "level/room_clip.h"

namespace level {

void Decor::layOut(RoomClip& room, std::span<const ClipStage>) const {
  room.clip().handCursor = true;
  room.clip().play();
}

}  // namespace level
