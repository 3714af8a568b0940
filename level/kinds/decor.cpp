#include "level/kinds/decor.h"

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

void Decor::layOut(RoomClip& room, std::span<const ClipStage>) const {
  platform::Clip& clip = room.clip();
  clip.handCursor = true;
  clip.play();
  if (loops == 0 || !clip.playing()) return;
  // The action lives on the clip, so it goes with this showing of the view.
  clip.onFrame(clip.length(), [&clip, left = loops]() mutable {
    if (--left == 0) clip.gotoAndStop(1);
  });
}

void Decor::check(KindCheck& check) const {
  check.require(loops >= 0, "plays a negative number of loops");
}

}  // namespace level
