#include "level/kinds/assembly_target.h"

#include <algorithm>

#include "level/room_clip.h"

namespace level {

using platform::Clip;

Stages AssemblyTarget::stages(const Spelling&) const {
  Flags filled;
  for (const Socket& socket : sockets) filled.push_back(socket.flag);
  const auto fill = [sockets = sockets, delay = delay](RoomClip& room, const ClipStage& stage,
                                                       const Flag& use) {
    const Socket& socket = *std::ranges::find(sockets, use, &Socket::flag);
    if (Clip* clip = room.clip().child(socket.clip)) clip->gotoAndPlay(2);
    if (!room.isDone(stage)) return;
    // No delay plays on in the same touch.
    if (delay == 0) return room.playOn(stage);
    room.after(delay, [&room, &stage] { room.playOn(stage); });
  };
  return {{.trigger = trigger::ItemRule{.uses = filled, .hint = hint, .receive = fill},
           .done = filled,
           .last = last,
           .then = then,
           .played = played}};
}

void AssemblyTarget::layOut(RoomClip& room, std::span<const ClipStage> own) const {
  // A filled socket that is still playing its fill ends by itself, and with it the input that it holds.
  const auto showFilled = [this, &room] {
    for (const Socket& socket : sockets) {
      Clip* clip = room.clip().child(socket.clip);
      if (clip && room.data()[socket.flag] && !clip->playing()) clip->gotoAndStop(clip->length());
    }
  };
  room.clip().onFrame(own.front().rest, [this, &room, showFilled] {
    for (const Socket& socket : sockets) {
      if (Clip* clip = room.clip().child(socket.clip)) {
        room.holdInput(*clip, {2, clip->length() - 1});
        clip->onFrame(clip->length(), [clip] { clip->stop(); });
      }
    }
    showFilled();
  });
  // Sockets drawn on the last frame too show there as filled when the target is shown again done.
  if (own.front().rest != last) room.clip().onFrame(last, showFilled);
}

Parts AssemblyTarget::parts() const {
  Parts parts;
  for (const Socket& socket : sockets) parts.shown.push_back(socket.clip);
  return parts;
}

}  // namespace level
