#include "level/kinds/peek_drawer.h"

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

void PeekDrawer::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& clip = room.clip();
  clip.onFrame(1, [&clip] { clip.stop(); });
  const auto onHandle = [&room](Pointer event, int frame, platform::Callback action) {
    room.onPart(event, frame, [action = std::move(action)](const Clip& part) {
      if (part.name() == "mc") action();
    });
  };
  if (form == Form::PlaysThrough) {
    // A pickup taken on one opening stays away on the next, as every pickup does when it is placed.
    onHandle(Pointer::Tap, 1, [&clip] { clip.gotoAndPlay(2); });
    return;
  }
  room.holdInput(clip, {2, last - 1});
  clip.onFrame(last, [&clip] { clip.stop(); });
  onHandle(Pointer::Down, 1, [&clip] { clip.gotoAndPlay(2); });
  // On past the open frame, and round to closed.
  onHandle(Pointer::Down, last, [&clip] { clip.play(); });
}

void PeekDrawer::check(KindCheck& check) const {
  const Clip& clip = check.clip();
  if (form == Form::StaysOpen) {
    check.require(clip.length() >= last, "must have " + std::to_string(last) + " frames");
    return;
  }
  const int rate = clip.drawing().timeline ? clip.drawing().timeline->rate : platform::framesPerSecond;
  check.require((clip.length() - 1) * 1000 >= shortestOpening * rate,
                "is open for less than " + std::to_string(shortestOpening) + " ms");
}

}  // namespace level
