#include "level/kinds/clue_panel.h"

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

void CluePanel::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& clip = room.clip();
  room.holdInput(clip, {2, last - 1});
  clip.onFrame(last, [&clip] { clip.stop(); });
  // A touch at the open frame plays on, round to frame 1.
  if (form == Form::MarksOpened) {
    clip.onFrame(1, [&clip] { clip.stop(); });
    clip.onFrame(last, [this, &room] { room.data().set(flag); });
    const auto press = [&clip](const Clip& part) {
      if (part.name() != "mc") return;
      if (clip.frame() == 1) {
        clip.gotoAndPlay(2);
      } else {
        clip.play();
      }
    };
    room.onPart(Pointer::Down, 1, press);
    room.onPart(Pointer::Down, last, press);
    return;
  }
  const auto showSeen = [this, &room, &clip] {
    if (room.data()[flag]) {
      clip.gotoAndStop(last);
    } else {
      clip.stop();
    }
  };
  clip.onFrame(1, showSeen);
  showSeen();
  const auto tap = [this, &room, &clip](const Clip& part) {
    if (part.name() != "mc") return;
    room.data().set(flag);
    clip.play();
  };
  room.onPart(Pointer::Tap, 1, tap);
  room.onPart(Pointer::Tap, last, tap);
}

void CluePanel::check(KindCheck& check) const {
  check.requireDeclared({flag});
  check.require(check.clip().length() == last, "must have " + std::to_string(last) + " frames");
}

}  // namespace level
