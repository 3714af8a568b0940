/*
 * Tests the condition once, as the view is laid out; check wants a clip with a hit box and a name
 * that links to a close-up.
 */
#include "level/kinds/hot_spot_hide.h"

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"

namespace level {

void HotSpotHide::layOut(RoomClip& room, std::span<const ClipStage>) const {
  if (room.holds(when)) room.clip().visible = false;
}

void HotSpotHide::check(KindCheck& check) const {
  check.requireDeclared(when);
  check.require(linksToCloseUp(check.clip().name()) && check.clip().hitBox(), "is no button of a close-up");
}

}  // namespace level
