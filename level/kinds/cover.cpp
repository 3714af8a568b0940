/*
 * Keeps a cover clip and its links opposite in visibility, both worked out from one flag, so a
 * view entered with the flag set looks the same as one whose button was just tapped.
 */
#include "level/kinds/cover.h"

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

void Cover::layOut(RoomClip& room, std::span<const ClipStage>) const {
  platform::Clip& clip = room.clip();
  const auto show = [this, &room, &clip] {
    clip.visible = !room.data()[flag];
    for (const std::string& link : links) room.room().setVisible(link, !clip.visible);
  };
  clip.handCursor = true;
  clip.onFrame(1, show);
  clip.on(platform::Pointer::Tap, "fun", [this, &room, show](const platform::PointerEvent& tap) {
    if (tap.target.name() != "btn") return;
    // Set before show runs, because show reads the flag back.
    room.data().set(flag);
    show();
  });
}

void Cover::check(KindCheck& check) const {
  check.requireDeclared({flag});
  for (const std::string& link : links) check.requireInView(link);
}

}  // namespace level
