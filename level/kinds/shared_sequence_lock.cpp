/*
 * Counts taps on one switch of an order that several share: an accepted tap moves the counter on,
 * and any other starts the order again.
 */
#include "level/kinds/shared_sequence_lock.h"

#include <algorithm>

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;

void SharedSequenceLock::layOut(RoomClip& room, std::span<const ClipStage>) const {
  room.onFrame(2, [this, &room] {
    if (Clip* handle = room.clip().child("mc")) handle->handCursor = true;
    if (!done.empty() && room.data().all(done)) room.perform(then);
  });
  room.onPart(platform::Pointer::Tap, 2, [this, &room](const Clip& part) {
    if (part.name() != "mc") return;
    // A reference, so the writes below change the shared counter itself. With `accepts` holding
    // just 2, a tap at 2 leaves 3, and a further tap sets it to 1.
    int& step = room.shared(counter);
    if (std::ranges::find(accepts, step) == accepts.end()) {
      step = 1;
      return;
    }
    ++step;
    room.sound(Sound::Handle);
    if (latches) room.clip().gotoAndStop(3);
    room.perform(then);
  });
}

void SharedSequenceLock::check(KindCheck& check) const {
  check.requireDeclared(Condition{Condition::is(counter, counter.start)});
  check.requireDeclared(power);
  check.requireDeclared(done);
  check.requireActions(then);
  check.require(!accepts.empty(), "accepts no step");
}

}  // namespace level
