/*
 * Opens the clue by one of two routes. One form describes a single stage with the handle as its
 * trigger; the other has no stages, and layOut binds its presses and stops itself.
 */
#include "level/kinds/clue_panel.h"

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

Stages CluePanel::stages(const Spelling&) const {
  if (form == Form::MarksOpened) return {};
  return {{.trigger = trigger::Handle{.sets = flag}, .done = {flag}, .last = last}};
}

void CluePanel::layOut(RoomClip& room, std::span<const ClipStage>) const {
  if (form == Form::MarksTapped) return;
  Clip& clip = room.clip();
  // With 5 frames this covers 2 to 4, the frames in motion.
  room.holdInput(clip, {2, last - 1});
  clip.onFrame(last, [&clip] { clip.stop(); });
  // A touch at the open frame plays on, round to frame 1.
  clip.onFrame(1, [&clip] { clip.stop(); });
  // Set on arrival, so an opening cut short does not count as seen.
  clip.onFrame(last, [this, &room] { room.data().set(flag); });
  const auto press = [&clip](const Clip& part) {
    if (part.name() != "mc") return;
    if (clip.frame() == 1) {
      // From the closed frame it opens; from the open one it plays on.
      clip.gotoAndPlay(2);
    } else {
      clip.play();
    }
  };
  room.onPart(Pointer::Down, 1, press);
  room.onPart(Pointer::Down, last, press);
}

void CluePanel::check(KindCheck& check) const {
  check.requireDeclared({flag});
  check.require(check.clip().length() == last, "must have " + std::to_string(last) + " frames");
}

}  // namespace level
