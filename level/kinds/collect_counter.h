#pragma once

#include "level/kind.h"
#include "platform/clock.h"
#include "platform/drawing.h"

namespace level {

// How many of the finds have been made: its parts ("b" and "n") stand on frame k + 1 for k made. It counts
// from the flags each time it is shown and as each find lands, never by steps, so a find that was made
// while it was being built is counted once. Once all are made it turns to frame 2, which holds the
// pickup of their set. Laid over every view, it is one counter for all of them.
struct CollectCounter {
  Flags finds;
  std::vector<std::string> shows = {"b", "n"};
  platform::Millis flight = 500;

  Stages stages(const Spelling&) const {
    return {{.trigger = trigger::Outside{}, .done = finds, .last = 2, .input = InputOff{}}};
  }
  void layOut(RoomClip& room, std::span<const ClipStage> own) const;
  // The finds are declared, and each part shows every count.
  void check(KindCheck& check) const;
  Parts parts() const { return {.shown = shows}; }

  // Flies a picture from the pointer to the counter of that name, with the level's input off until it
  // lands and is counted. Whatever the find's flag says is already saved.
  static void send(RoomClip& from, const std::string& counter, platform::DrawingPtr picture);

 private:
  void fly(RoomClip& counter, platform::DrawingPtr picture) const;
  void recount(RoomClip& counter) const;
};

}  // namespace level
